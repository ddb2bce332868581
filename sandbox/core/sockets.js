import { EventEmitter } from 'node:events';
import { Server } from 'socket.io';
import { reportFault } from './log.js';
import { SECOND } from './units.js';

const PING_INTERVAL = 25 * SECOND;

/** One client's Socket.IO connection, with the counts by which a test knows that nothing is in flight. */
class Connection {
    account = null;
    handled = 0;
    emitted = 0;
    pings = 0;
    frames = 2; // the Engine.IO handshake and the Socket.IO one
    isOpen = true;
    sendsPings = true;
    #socket;
    #onClosed;
    #heartbeat;

    constructor(socket, clock, onClosed) {
        this.id = socket.id;
        this.#socket = socket;
        this.#onClosed = onClosed;
        socket.on('disconnect', () => this.#closed());
        if (clock.isStepped) this.#stepHeartbeat(clock);
    }

    send(envelope) {
        if (!this.isOpen) return;
        this.emitted++;
        this.frames++;
        this.#socket.emit('packet', envelope);
    }

    /** Writes a WebSocket text frame as it is, behind whatever is still queued. */
    async sendFrame(text) {
        const engine = this.#socket.conn;
        while (this.isOpen && (engine.writeBuffer.length || !engine.transport.writable)) {
            await new Promise(setImmediate);
        }
        this.frames++;
        engine.transport.socket.send(text);
    }

    /** Ends the session on purpose: a client does not come back by itself. */
    close() {
        this.#socket.disconnect(true);
    }

    /** Loses the transport, as a bad network would, once what was sent has gone out. */
    drop() {
        this.#socket.conn.close();
        this.#closed();
    }

    // Engine.IO's timer runs on real time, which means nothing to a stepped client: ping by the room's clock instead.
    #stepHeartbeat(clock) {
        const engine = this.#socket.conn;
        clearTimeout(engine.pingIntervalTimer);
        engine.pingIntervalTimer = null;
        this.#heartbeat = clock.every(PING_INTERVAL, () => {
            if (!this.sendsPings) return;
            this.pings++;
            this.frames++;
            engine.sendPacket('ping');
        });
    }

    #closed() {
        if (!this.isOpen) return;
        this.isOpen = false;
        this.#heartbeat?.cancel();
        this.#onClosed();
    }
}

/** The game server's door. Emits 'progress' whenever a packet has been handled or a connection has closed. */
export class Sockets extends EventEmitter {
    /** The open connections by socket id. */
    connections = new Map();
    acceptsConnections = true;

    constructor(room, httpServer) {
        super();
        const io = new Server(httpServer, {
            transports: ['websocket'], serveClient: false, pingInterval: PING_INTERVAL, pingTimeout: 20 * SECOND,
            allowRequest: (_, answer) => answer(null, this.acceptsConnections),
        });
        io.on('connection', (socket) => {
            const connection = new Connection(socket, room.clock, () => this.#forget(room, connection));
            this.connections.set(connection.id, connection);
            socket.on('packet', (packet) => {
                if (connection.isOpen) room.handle(connection, packet);
                connection.handled++;
                this.emit('progress');
            });
        });
    }

    #forget(room, connection) {
        this.connections.delete(connection.id);
        this.emit('progress');
        if (connection.account?.connection !== connection) return;
        connection.account.connection = null;
        try {
            room.events.emit('disconnected', connection.account);
        } catch (error) {
            reportFault(error);
        }
    }
}
