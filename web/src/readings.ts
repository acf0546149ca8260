// The page's bridge to the lesson's module, the C++ that the desktop program
// and the instructor's tool share: the reading dialog's texts, drawings,
// judgements and practice, of the current readings, the grid's (from the
// readings module, nameReadings.ts). Several texts come back as one JSON
// object, so that any text, of any number of lines, arrives whole.

import createLessonModule from "lesson-wasm";
import loadWasm from "lesson-wasm-binary";
import { type ModuleMemory, withBytes } from "./wasmText";
import type { ReportModule } from "./reportEngine";

interface ReadingsModule extends ModuleMemory {
  _ShowReadingsOfNameSum(nameSum: number, separator: number, separatorLength: number): void;
  _OpenReading(row: number, measurement: number): void;
  _MoveReading(step: number): number;
  _ReadingWindowTexts(): number;
  _ReadingDialogView(): number;
  _SetReadingCheck(checking: number): void;
  _SetReadingHint(shown: number): void;
  _SetZeroReadingShown(shown: number): void;
  _SetInstrumentExplanation(shown: number): void;
  _ReadingDrawingSvg(width: number, height: number, hint: number, zeroShown: number): number;
  _ReadingCloseUpScale(width: number, height: number, zeroShown: number): number;
  _ReadingReadableZoom(width: number, height: number, zeroShown: number): number;
  _ReadingCloseUpFocus(width: number, height: number, zeroShown: number): number;
  _CheckAnswer(answer: number, answerLength: number): number;
  _RevealAnswer(): number;
  _StartPractice(seedHigh: number, seedLow: number, allRanges: number): void;
  _SetPracticeAllRanges(allRanges: number): void;
  _PracticeHintShown(): void;
  _NextPracticeTask(): void;
  _EndPractice(): void;
  _PracticeScore(): number;
  _StartSetting(seedHigh: number, seedLow: number): void;
  _NextSettingTask(): void;
  _EndSetting(): void;
  _SettingTexts(): number;
  _SettingSvg(width: number, height: number): number;
  _SettingReadableZoom(width: number, height: number): number;
  _SettingCloseUpFocus(width: number, height: number): number;
  _SettingKey(key: number, keyLength: number): number;
  _SettingBeginDrag(x: number, y: number, width: number, height: number): void;
  _SettingDragTo(x: number, y: number): number;
  _SettingEndDrag(): void;
  _CheckSetting(): number;
}

// What the reading dialog writes for its reading or practice task, as
// web/wasm/ReadingWindowExports.cpp describes each.
export interface ReadingTexts {
  practising: boolean;
  title: string;
  drawn: boolean; // false beyond the largest instrument: nothing to read
  hasPrevious: boolean;
  hasNext: boolean;
  value: string;
  hint: string; // several lines
  shownName: string; // the drawing's accessible name with the value
  hiddenName: string; // and while the student reads it for the check
  zeroError: boolean; // the closed instrument is shown first
  zeroStep: boolean; // its zero reading is asked for now; the measurement comes after
  zeroHint: string; // the closed instrument's hint
  prompt: string;
  zeroPrompt: string;
  explanation: string; // how the instrument is read, for «Цена деления»
}

// Everything the reading dialog shows, as the lesson's ReadingSession says
// it (web/wasm/ReadingWindowExports.cpp, ReadingDialogView).
export type DialogControl =
  | "previous"
  | "next"
  | "selfCheck"
  | "practice"
  | "newTask"
  | "hint"
  | "zero"
  | "explanation"
  | "allRanges"
  | "setting";
export type ReadingView = Record<`${DialogControl}${"Visible" | "Enabled" | "Pressed"}`, boolean> & {
  title: string;
  valueShown: boolean;
  value: string;
  answerShown: boolean;
  verdict: string;
  verdictRight: boolean;
  hintShown: boolean;
  hint: string;
  promptShown: boolean;
  prompt: string;
  explanationShown: boolean;
  explanation: string;
  scoreShown: boolean;
  score: string;
  slips: string;
  drawingHint: boolean;
  zeroShown: boolean; // the closed instrument is drawn
  drawingName: string;
  settingShown: boolean;
  settingValue: string;
  settingVerdict: string;
  settingRight: boolean;
  shownAfresh: string; // changes when a reading is shown afresh
};

export interface Judgement {
  right: boolean;
  verdict: string; // "✓ Верно", or what to look at again
}

export interface PracticeScore {
  score: string;
  slips: string;
}

// A practice task of setting a value on the instrument
// (web/wasm/SettingExports.cpp); `setting` false when none is under way.
export interface SettingTexts {
  setting: boolean;
  title: string;
  prompt: string;
  announcement: string; // "Прибор показывает 31,4 мм"
}

export class ReadingsEngine {
  private constructor(private readonly module: ReadingsModule) {}

  static async load(): Promise<ReadingsEngine> {
    const wasmBinary = await loadWasm();
    return new ReadingsEngine((await createLessonModule({ wasmBinary })) as ReadingsModule);
  }

  // The readings of the name whose byte sum is `nameSum` become the
  // current ones, that the dialog shows.
  showReadings(nameSum: number, decimalSeparator: string): void {
    const separator = new TextEncoder().encode(decimalSeparator);
    withBytes(this.module, separator, (pointer) =>
      this.module._ShowReadingsOfNameSum(nameSum, pointer, separator.length),
    );
  }

  // The reading dialog shows a length (row 1) or a diameter (row 2) of the
  // last name's readings, measurement 1 to 5, shown once practice ends.
  openReading(row: number, measurement: number): void {
    this.module._OpenReading(row, measurement);
  }

  // Whether the dialog went on to another measurement of the row.
  moveReading(step: number): boolean {
    return this.module._MoveReading(step) !== 0;
  }

  readingTexts(): ReadingTexts {
    return JSON.parse(this.module.UTF8ToString(this.module._ReadingWindowTexts())) as ReadingTexts;
  }

  readingView(): ReadingView {
    return JSON.parse(this.module.UTF8ToString(this.module._ReadingDialogView())) as ReadingView;
  }

  // «Проверить себя», «Подсказка», «Нулевой отсчёт», «Цена деления» pressed in or out.
  setReadingCheck(checking: boolean): void {
    this.module._SetReadingCheck(checking ? 1 : 0);
  }

  setReadingHint(shown: boolean): void {
    this.module._SetReadingHint(shown ? 1 : 0);
  }

  setZeroReadingShown(shown: boolean): void {
    this.module._SetZeroReadingShown(shown ? 1 : 0);
  }

  setInstrumentExplanation(shown: boolean): void {
    this.module._SetInstrumentExplanation(shown ? 1 : 0);
  }

  // The dialog's reading, or with `zeroShown` a zero-error task's closed
  // instrument, drawn to fill width by height pixels.
  readingSvg(width: number, height: number, hintShown: boolean, zeroShown = false): string {
    return this.module.UTF8ToString(
      this.module._ReadingDrawingSvg(width, height, hintShown ? 1 : 0, zeroShown ? 1 : 0),
    );
  }

  // Pixels per millimetre of the scale in that drawing's enlarged view.
  closeUpScale(width: number, height: number, zeroShown = false): number {
    return this.module._ReadingCloseUpScale(width, height, zeroShown ? 1 : 0);
  }

  // How many times a view of that size the drawing is made so that its
  // enlarged scale can be read: 1 where it can already.
  readableZoom(width: number, height: number, zeroShown = false): number {
    return this.module._ReadingReadableZoom(width, height, zeroShown ? 1 : 0);
  }

  // Where across that drawing the reading is read, in pixels.
  closeUpFocus(width: number, height: number, zeroShown = false): number {
    return this.module._ReadingCloseUpFocus(width, height, zeroShown ? 1 : 0);
  }

  checkAnswer(answer: string): Judgement {
    const bytes = new TextEncoder().encode(answer);
    const json = withBytes(this.module, bytes, (pointer) =>
      this.module.UTF8ToString(this.module._CheckAnswer(pointer, bytes.length)),
    );
    return JSON.parse(json) as Judgement;
  }

  // "Ответ: 31,79 мм", or at a zero-error task's first step "Нулевой отсчёт:
  // h₀ = −0,2 мм", on to the measurement; in practice the task then counts
  // as not right.
  revealAnswer(): string {
    return this.module.UTF8ToString(this.module._RevealAnswer());
  }

  // Practice tasks from a 64-bit seed, given as its two 32-bit halves, on
  // the course's instruments or on every measuring range.
  startPractice(seedHigh: number, seedLow: number, allRanges = false): void {
    this.module._StartPractice(seedHigh, seedLow, allRanges ? 1 : 0);
  }

  // The tasks dealt from now on.
  setPracticeAllRanges(allRanges: boolean): void {
    this.module._SetPracticeAllRanges(allRanges ? 1 : 0);
  }

  // The student has seen the task's hint.
  practiceHintShown(): void {
    this.module._PracticeHintShown();
  }

  nextPracticeTask(): void {
    this.module._NextPracticeTask();
  }

  // Back to the student's reading shown before.
  endPractice(): void {
    this.module._EndPractice();
  }

  practiceScore(): PracticeScore {
    return JSON.parse(this.module.UTF8ToString(this.module._PracticeScore())) as PracticeScore;
  }

  // Setting tasks in practice, from a 64-bit seed as two 32-bit halves.
  startSetting(seedHigh: number, seedLow: number): void {
    this.module._StartSetting(seedHigh, seedLow);
  }

  nextSettingTask(): void {
    this.module._NextSettingTask();
  }

  endSetting(): void {
    this.module._EndSetting();
  }

  settingTexts(): SettingTexts {
    const texts = JSON.parse(this.module.UTF8ToString(this.module._SettingTexts())) as Partial<SettingTexts>;
    return { setting: false, title: "", prompt: "", announcement: "", ...texts };
  }

  settingSvg(width: number, height: number): string {
    return this.module.UTF8ToString(this.module._SettingSvg(width, height));
  }

  settingReadableZoom(width: number, height: number): number {
    return this.module._SettingReadableZoom(width, height);
  }

  settingCloseUpFocus(width: number, height: number): number {
    return this.module._SettingCloseUpFocus(width, height);
  }

  // A key by its DOM name, as UTF-8; whether the instrument took it.
  settingKey(key: Uint8Array): boolean {
    return withBytes(this.module, key, (pointer) => this.module._SettingKey(pointer, key.length)) !== 0;
  }

  // A drag at (x, y) in a drawing of width by height pixels.
  settingBeginDrag(x: number, y: number, width: number, height: number): void {
    this.module._SettingBeginDrag(x, y, width, height);
  }

  // Whether the instrument reads another value now.
  settingDragTo(x: number, y: number): boolean {
    return this.module._SettingDragTo(x, y) !== 0;
  }

  settingEndDrag(): void {
    this.module._SettingEndDrag();
  }

  checkSetting(): Judgement {
    return JSON.parse(this.module.UTF8ToString(this.module._CheckSetting())) as Judgement;
  }

  // The report dialog's functions, in the same module (reportEngine.ts).
  reportModule(): ReportModule {
    return this.module as unknown as ReportModule;
  }
}
