// The name box and the name whose readings are shown, kept for the tab's
// session, so that a reload (or the reload onto a new version) shows them
// again. The readings themselves are worked out again from the name.

const kBoxKey = "cylinder-lab.name-box";
const kShownKey = "cylinder-lab.shown-name";

function storage(): Storage | null {
  try {
    return window.sessionStorage;
  } catch {
    return null; // storage switched off: nothing is kept
  }
}

function save(key: string, value: string): void {
  try {
    storage()?.setItem(key, value);
  } catch {
    // A full or refused storage only loses the reload's convenience.
  }
}

export const savedSession = {
  nameBox: (): string | null => storage()?.getItem(kBoxKey) ?? null,
  shownName: (): string | null => storage()?.getItem(kShownKey) ?? null,
  saveNameBox: (text: string) => save(kBoxKey, text),
  saveShownName: (name: string) => save(kShownKey, name),
};
