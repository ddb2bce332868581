/** Standard output belongs to the control interface, so everything else goes to standard error. */
export const log = (...parts) => console.error('[sandbox]', ...parts);

/** Failures of the sandbox's own code, which tests read back. */
export const faults = [];

export function reportFault(error) {
    faults.push(String(error?.stack ?? error));
    log(error);
}
