// The rules of punto banco. A card is its rank, then its suit: "AS", "TD".

export const BET = { player: 1, banker: 2, tie: 3, playerPair: 4, bankerPair: 5, super6: 6 };
export const WINNER = { tie: 0, player: 1, banker: 2 };

export const DECK = [...'A23456789TJQK'].flatMap((rank) => [...'SDHC'].map((suit) => rank + suit));

const valueOf = (card) => 'A23456789'.indexOf(card[0]) + 1;

export const pointOf = (cards) => cards.reduce((sum, card) => sum + valueOf(card), 0) % 10;
export const isPair = (cards) => cards[0][0] === cards[1][0];
export const isMainBet = (type) => type === BET.player || type === BET.banker;

/** By the banker's point: the values of the player's third card against which the banker draws. */
const BANKER_DRAWS_AGAINST = { 3: '012345679', 4: '234567', 5: '4567', 6: '67', 7: '' };

/** Whether a side ('player', then 'banker') takes a third card. */
export function drawsThird(side, { player, banker }) {
    if ([player, banker].some((cards) => pointOf(cards.slice(0, 2)) >= 8)) return false;
    if (side === 'player') return pointOf(player) <= 5;
    if (player.length === 2) return pointOf(banker) <= 5;
    return pointOf(banker) <= 2 || BANKER_DRAWS_AGAINST[pointOf(banker)].includes(valueOf(player[2]));
}

/** A finished hand as the score board takes it. */
export function outcomeOf({ player, banker }) {
    const lead = pointOf(player) - pointOf(banker);
    return {
        m_type: lead === 0 ? WINNER.tie : WINNER[lead > 0 ? 'player' : 'banker'],
        m_val: Math.max(pointOf(player), pointOf(banker)), pair_p: isPair(player), pair_b: isPair(banker),
    };
}

/** What a stake wins; 0 if it is returned, and minus the stake if it is lost. */
export function payoff(type, stake, { m_type: winner, m_val: point, pair_p, pair_b }) {
    if (isMainBet(type) && winner === WINNER.tie) return 0;
    const [isWon, percent] = {
        [BET.player]: [winner === WINNER.player, 100],
        [BET.banker]: [winner === WINNER.banker, 95],
        [BET.tie]: [winner === WINNER.tie, 800],
        [BET.playerPair]: [pair_p, 1100],
        [BET.bankerPair]: [pair_b, 1100],
        [BET.super6]: [winner === WINNER.banker && point === 6, 1200],
    }[type];
    return isWon ? Math.floor((stake * percent) / 100) : -stake;
}
