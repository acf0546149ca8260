// What the student chose and typed in the report dialog, kept for the tab's
// session beside the name (savedSession.ts), so that a reload shows the
// report as it was. Kept per name: another name's report starts afresh.

const kReportKey = "cylinder-lab.report";

export interface SavedReport {
  name: string;
  choices: number[]; // the method's, in the view's order
  givenErrors: string[]; // the caliper's and the micrometer's, as shown
  typed: string[]; // per entry
}

function isSavedReport(value: unknown): value is SavedReport {
  const saved = value as SavedReport;
  return (
    typeof saved === "object" &&
    saved !== null &&
    typeof saved.name === "string" &&
    Array.isArray(saved.choices) &&
    saved.choices.every((choice) => Number.isInteger(choice)) &&
    Array.isArray(saved.givenErrors) &&
    saved.givenErrors.every((text) => typeof text === "string") &&
    Array.isArray(saved.typed) &&
    saved.typed.every((text) => typeof text === "string")
  );
}

export const savedReport = {
  // The report kept for this name, if any.
  of(name: string): SavedReport | null {
    try {
      const parsed: unknown = JSON.parse(window.sessionStorage.getItem(kReportKey) ?? "null");
      return isSavedReport(parsed) && parsed.name === name ? parsed : null;
    } catch {
      return null; // storage switched off, or not ours
    }
  },
  save(report: SavedReport): void {
    try {
      window.sessionStorage.setItem(kReportKey, JSON.stringify(report));
    } catch {
      // A full or refused storage only loses the reload's convenience.
    }
  },
};
