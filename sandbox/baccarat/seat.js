import { BET } from './rules.js';

/** A person bets straight from their gold. A house player has a stack for each table. */
export class Seat {
    /** Stakes by bet type. */
    bets = new Map();
    isReady = false;
    hasPassed = false;
    passesInARow = 0;
    isLeaving = false;
    awaySince = null;

    constructor(seatNum, account, houseStack) {
        Object.assign(this, { seatNum, account, houseStack });
    }

    get chips() {
        return this.account.isHouse ? this.houseStack : this.account.gold;
    }

    get staked() {
        return [...this.bets.values()].reduce((sum, stake) => sum + stake, 0);
    }

    get isDone() {
        return this.isReady || this.hasPassed;
    }

    stakeOn(type) {
        return this.bets.get(type) ?? 0;
    }

    addChips(amount) {
        if (this.account.isHouse) this.houseStack += amount;
        else if (amount) this.account.credit(amount);
    }

    describe() {
        const { userkey, avatar, nick } = this.account;
        return {
            seatNum: this.seatNum, id: userkey, avata: avatar, name: nick, chips: this.chips,
            isDisConnected: this.awaySince !== null, isEmpty: false, isLeave: this.isLeaving,
            bSendCompleteBet: this.isReady, bBetPass: this.hasPassed,
        };
    }

    describeBets() {
        const entry = (type) => ({ type, chip: this.stakeOn(type) });
        const bets = {
            main: entry(this.bets.has(BET.banker) ? BET.banker : BET.player), playerPair: entry(BET.playerPair),
            bankerPair: entry(BET.bankerPair), super6: entry(BET.super6), tie: entry(BET.tie),
        };
        return { seatNum: this.seatNum, bet: JSON.stringify(bets) };
    }
}
