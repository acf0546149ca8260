// «Обработка результатов»: the student's readings, the method to set, and a
// row per step of the report sheet and the result line, where the student
// types each figure and reads its verdict as typed; «?» shows the step's
// formula with the student's own numbers. Every rule and every text comes
// from the report's C++ session, the desktop window's too (ReportSession,
// through web/wasm/ReportExports.cpp): this dialog passes what is typed and
// chosen in and lays out the view. The method and what was typed are kept
// across a reload (savedReport.ts). «Печать» prints the report sheet.

import { element } from "./dom";
import { kCaliper, kMicrometer, ReportEngine, type ReportView } from "./reportEngine";
import { savedReport } from "./savedReport";

interface EntryRow {
  input: HTMLInputElement;
  hintButton: HTMLButtonElement;
  verdict: HTMLElement;
  hint: HTMLElement;
}

export class ReportDialog {
  private name = "";
  private restored = false;
  private readonly rows: EntryRow[] = [];
  private readonly selects: HTMLSelectElement[] = [];
  private readonly givenErrors: HTMLInputElement[];
  private readonly givenErrorsRow: HTMLElement;

  constructor(
    private readonly dialog: HTMLDialogElement,
    private readonly engine: ReportEngine,
    private readonly onClosed: () => void,
  ) {
    this.givenErrors = [
      element<HTMLInputElement>("#report-caliper-error", dialog),
      element<HTMLInputElement>("#report-micrometer-error", dialog),
    ];
    this.givenErrorsRow = element("#report-given-errors", dialog);
    this.build(engine.view());
    element<HTMLButtonElement>("#report-close-button", dialog).addEventListener("click", () => dialog.close());
    element<HTMLButtonElement>("#report-print-button", dialog).addEventListener("click", () => window.print());
    dialog.addEventListener("close", () => this.onClosed());
  }

  // The report for the name whose readings the grid shows; what was typed
  // for it before a reload comes back.
  open(name: string): void {
    this.engine.open(name);
    if (this.name !== name) {
      this.name = name;
      this.restored = false;
    }
    if (!this.restored) {
      this.restored = true;
      this.restore();
    }
    this.render();
    if (!this.dialog.open) this.dialog.showModal();
    element("#report-title", this.dialog).focus();
  }

  private restore(): void {
    const saved = savedReport.of(this.name);
    if (!saved) return;
    saved.choices.forEach((choice, option) => this.engine.setMethodChoice(option, choice));
    this.engine.setGivenError(kCaliper, saved.givenErrors[0] ?? "");
    this.engine.setGivenError(kMicrometer, saved.givenErrors[1] ?? "");
    saved.typed.forEach((text, entry) => this.engine.type(entry, text));
  }

  private save(view: ReportView): void {
    savedReport.save({
      name: this.name,
      choices: view.options.map((option) => option.chosen),
      givenErrors: [view.givenCaliperError, view.givenMicrometerError],
      typed: view.entries.map((entry) => entry.typed),
    });
  }

  private act(action: () => void): void {
    action();
    this.save(this.render());
  }

  private build(view: ReportView): void {
    const method = element("#report-method-choices", this.dialog);
    view.options.forEach((option, index) => {
      const label = document.createElement("label");
      label.className = "report-option";
      const text = document.createElement("span");
      text.textContent = option.label;
      const select = document.createElement("select");
      option.choices.forEach((choice, value) => select.add(new Option(choice, String(value))));
      select.addEventListener("change", () =>
        this.act(() => this.engine.setMethodChoice(index, Number(select.value))),
      );
      label.append(text, select);
      method.append(label);
      this.selects.push(select);
    });
    this.givenErrors.forEach((input, instrument) =>
      input.addEventListener("change", () => {
        this.act(() => this.engine.setGivenError(instrument, input.value));
        // Taken or refused, the box shows what the method holds.
        const view = this.engine.view();
        input.value = instrument === kCaliper ? view.givenCaliperError : view.givenMicrometerError;
      }),
    );

    const steps = element<HTMLTableElement>("#report-steps", this.dialog);
    view.entries.forEach((entry, index) => {
      const row = steps.insertRow();
      row.className = "report-step";
      const symbol = document.createElement("th");
      symbol.scope = "row";
      const id = `report-entry-${index}`;
      const label = document.createElement("label");
      label.htmlFor = id;
      label.textContent = entry.unit ? `${entry.symbol}, ${entry.unit}` : entry.symbol;
      symbol.append(label);
      const input = document.createElement("input");
      input.id = id;
      input.type = "text";
      input.autocomplete = "off";
      input.spellcheck = false;
      input.className = index === view.entries.length - 1 ? "report-line" : "report-figure";
      input.addEventListener("input", () => this.act(() => this.engine.type(index, input.value)));
      const hintButton = document.createElement("button");
      hintButton.type = "button";
      hintButton.textContent = "?";
      hintButton.setAttribute("aria-label", `Подсказка: ${entry.symbol}`);
      hintButton.setAttribute("aria-pressed", "false");
      hintButton.addEventListener("click", () =>
        this.act(() => this.engine.setHint(index, hintButton.getAttribute("aria-pressed") !== "true")),
      );
      const verdict = document.createElement("span");
      verdict.className = "report-verdict";
      verdict.setAttribute("role", "status");
      const hint = document.createElement("div");
      hint.className = "report-hint";
      hint.hidden = true;
      const field = row.insertCell();
      field.append(input, hint);
      row.prepend(symbol);
      row.insertCell().append(hintButton);
      row.insertCell().append(verdict);
      this.rows.push({ input, hintButton, verdict, hint });
    });
  }

  private render(): ReportView {
    const view = this.engine.view();
    element("#report-title", this.dialog).textContent = view.title;
    element("#report-name", this.dialog).textContent = view.name;
    const readings = element<HTMLTableElement>("#report-readings", this.dialog);
    readings.replaceChildren();
    const head = readings.createTHead().insertRow();
    head.insertCell(); // the corner: no header of its own
    for (const text of ["1", "2", "3", "4", "5"]) {
      const cell = document.createElement("th");
      cell.textContent = text;
      head.append(cell);
    }
    const body = readings.createTBody();
    for (const [title, values] of [
      ["h, мм", view.lengths],
      ["d, мм", view.diameters],
    ] as const) {
      const row = body.insertRow();
      const header = document.createElement("th");
      header.scope = "row";
      header.textContent = title;
      row.append(header);
      for (const value of values) row.insertCell().textContent = value;
    }
    view.options.forEach((option, index) => {
      const select = this.selects[index];
      if (select) select.value = String(option.chosen);
    });
    this.givenErrorsRow.hidden = !view.givenErrorsShown;
    const [caliper, micrometer] = this.givenErrors;
    if (caliper && document.activeElement !== caliper) caliper.value = view.givenCaliperError;
    if (micrometer && document.activeElement !== micrometer) micrometer.value = view.givenMicrometerError;
    view.entries.forEach((entry, index) => {
      const row = this.rows[index];
      if (!row) return;
      if (row.input.value !== entry.typed) row.input.value = entry.typed;
      row.verdict.textContent = entry.judged ? entry.verdict : "";
      row.verdict.classList.toggle("right", entry.judged && entry.right);
      row.verdict.classList.toggle("wrong", entry.judged && !entry.right);
      row.input.setAttribute("aria-invalid", String(entry.judged && !entry.right));
      row.hintButton.setAttribute("aria-pressed", String(entry.hintShown));
      row.hint.hidden = !entry.hintShown;
      row.hint.textContent = entry.hint;
    });
    element("#report-method-text", this.dialog).textContent = `Метод: ${view.methodText}`;
    element("#report-progress", this.dialog).textContent = view.progress;
    return view;
  }
}
