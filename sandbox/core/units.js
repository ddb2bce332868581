// Times are milliseconds, and money is whole millionths of a dollar.

export const SECOND = 1000;
export const MINUTE = 60 * SECOND;
export const HOUR = 60 * MINUTE;
export const DAY = 24 * HOUR;

export const dollars = (amount) => Math.round(amount * 1_000_000);

/** Days and weeks are numbered from 1970, in UTC. Weeks begin on Monday. */
export const dayOf = (time) => Math.floor(time / DAY);
export const weekOf = (time) => Math.floor((dayOf(time) + 3) / 7);
export const weekStart = (week) => (7 * week - 3) * DAY;

/** A time as it travels. */
export const iso = (time) => new Date(time).toISOString();
