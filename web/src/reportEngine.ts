// The page's bridge to the report's C++ session (web/wasm/ReportExports.cpp):
// what the student types and chooses goes in, and the dialog's whole view
// comes back as one JSON object. Texts go in as UTF-8 bytes (pointer and
// length), never through the toolchain's own string conversion.

export interface ReportModule {
  HEAPU8: Uint8Array;
  _malloc(size: number): number;
  _free(pointer: number): void;
  UTF8ToString(pointer: number): string;
  _OpenReport(name: number, nameLength: number): void;
  _TypeReportEntry(entry: number, text: number, length: number): void;
  _SetReportHint(entry: number, shown: number): void;
  _SetReportMethodChoice(option: number, choice: number): void;
  _SetReportGivenError(instrument: number, text: number, length: number): number;
  _ReportDialogView(): number;
}

export interface ReportEntry {
  symbol: string;
  unit: string;
  typed: string;
  judged: boolean;
  right: boolean;
  verdict: string;
  hintShown: boolean;
  hint: string;
}

// An option of the method as the module writes it: `choice0`, `choice1`...
// and their count, the chosen one as text.
interface MethodOptionJson {
  label: string;
  chosen: string;
  choiceCount: string;
  [choice: `choice${number}`]: string;
}

export interface MethodOption {
  label: string;
  choices: string[];
  chosen: number;
}

export interface ReportView {
  title: string;
  name: string;
  methodText: string;
  progress: string;
  finished: boolean;
  givenErrorsShown: boolean;
  givenCaliperError: string;
  givenMicrometerError: string;
  lengths: string[];
  diameters: string[];
  entries: ReportEntry[];
  options: MethodOption[];
}

export const kCaliper = 0;
export const kMicrometer = 1;

export class ReportEngine {
  constructor(private readonly module: ReportModule) {}

  // The report on the readings the grid shows now, for the student named.
  open(name: string): void {
    this.withText(name, (pointer, length) => this.module._OpenReport(pointer, length));
  }

  type(entry: number, text: string): void {
    this.withText(text, (pointer, length) => this.module._TypeReportEntry(entry, pointer, length));
  }

  setHint(entry: number, shown: boolean): void {
    this.module._SetReportHint(entry, shown ? 1 : 0);
  }

  setMethodChoice(option: number, choice: number): void {
    this.module._SetReportMethodChoice(option, choice);
  }

  // Whether the error was taken: a positive figure in mm.
  setGivenError(instrument: number, text: string): boolean {
    return this.withText(text, (pointer, length) => this.module._SetReportGivenError(instrument, pointer, length)) !== 0;
  }

  view(): ReportView {
    const json = JSON.parse(this.module.UTF8ToString(this.module._ReportDialogView())) as Record<string, unknown>;
    const texts = json as Record<string, string>;
    const five = (prefix: string) => [1, 2, 3, 4, 5].map((i) => texts[`${prefix}${i}`] ?? "");
    const options = (json.options as MethodOptionJson[]).map((option) => ({
      label: option.label,
      chosen: Number(option.chosen),
      choices: Array.from({ length: Number(option.choiceCount) }, (_, i) => option[`choice${i}`] ?? ""),
    }));
    return {
      title: texts.title ?? "",
      name: texts.name ?? "",
      methodText: texts.methodText ?? "",
      progress: texts.progress ?? "",
      finished: json.finished === true,
      givenErrorsShown: json.givenErrorsShown === true,
      givenCaliperError: texts.givenCaliperError ?? "",
      givenMicrometerError: texts.givenMicrometerError ?? "",
      lengths: five("length"),
      diameters: five("diameter"),
      entries: json.entries as ReportEntry[],
      options,
    };
  }

  private withText<T>(text: string, use: (pointer: number, length: number) => T): T {
    const bytes = new TextEncoder().encode(text);
    const pointer = this.module._malloc(Math.max(bytes.length, 1));
    try {
      this.module.HEAPU8.set(bytes, pointer);
      return use(pointer, bytes.length);
    } finally {
      this.module._free(pointer);
    }
  }
}
