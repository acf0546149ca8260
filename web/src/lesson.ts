// The page's second script: the reading dialog with the lesson's module
// (readings.ts), which hold the instruments' drawings and the lesson. The
// first script (main.ts) fills the grid without them and starts this one
// when a reading is opened or the browser is idle; it hands over the
// readings the grid shows, which the dialog opens.

import { ReadingDialog } from "./readingDialog";
import { ReadingsEngine } from "./readings";
import { ReportDialog } from "./reportDialog";
import { ReportEngine } from "./reportEngine";

export interface Lesson {
  // The readings of the name whose byte sum is `nameSum`.
  showReadings(nameSum: number, decimalSeparator: string): void;
  open(row: number, measurement: number): void;
  // «Обработка результатов» of the readings shown, under the student's name.
  openReport(name: string): void;
}

export type StartLesson = (
  dialog: HTMLDialogElement,
  reportDialog: HTMLDialogElement,
  onClosed: () => void,
) => Promise<Lesson>;

// Where this script leaves its start for the first one.
export interface LessonGlobal {
  cylinderLabLesson?: StartLesson;
}

const startLesson: StartLesson = async (dialogElement, reportElement, onClosed) => {
  const engine = await ReadingsEngine.load();
  const dialog = new ReadingDialog(dialogElement, engine, onClosed);
  const report = new ReportDialog(reportElement, new ReportEngine(engine.reportModule()), onClosed);
  return {
    showReadings: (nameSum, decimalSeparator) => engine.showReadings(nameSum, decimalSeparator),
    open: (row, measurement) => dialog.open(row, measurement),
    openReport: (name) => report.open(name),
  };
};
(globalThis as LessonGlobal).cylinderLabLesson = startLesson;
