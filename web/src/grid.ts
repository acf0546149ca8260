// The readings grid: a table whose reading cells can be selected with the
// mouse, the keyboard or touch, and copied as tab-separated text that pastes
// as a table into a spreadsheet. Row 0 and column 0 hold titles and take no
// part in the selection, like the fixed row and column of the desktop grid.

export interface CellPosition {
  row: number;
  column: number;
}

export type OpenCellHandler = (cell: CellPosition) => void;
export type OpensPredicate = (cell: CellPosition) => boolean;

const kFirstReadingRow = 1;
const kFirstReadingColumn = 1;
const kOpenHelpId = "reading-cell-help";

export class ReadingsGrid {
  private cells: string[][] = [];
  private anchor: CellPosition = { row: kFirstReadingRow, column: kFirstReadingColumn };
  private current: CellPosition = { ...this.anchor };
  private selecting = false;
  // How a cell that opens is opened, for its description.
  private readonly openHelp: HTMLElement;

  // `opens` tells the cells that open (onOpen gets no other), which say how.
  constructor(
    private readonly table: HTMLTableElement,
    private readonly onOpen: OpenCellHandler,
    private readonly opens: OpensPredicate,
  ) {
    this.openHelp = document.createElement("span");
    this.openHelp.id = kOpenHelpId;
    this.openHelp.hidden = true;
    table.after(this.openHelp);
    table.addEventListener("keydown", (event) => this.onKeyDown(event));
    table.addEventListener("pointerdown", (event) => this.onPointerDown(event));
    table.addEventListener("pointerover", (event) => this.onPointerOver(event));
    table.addEventListener("pointerup", (event) => this.onPointerUp(event));
    table.addEventListener("dblclick", (event) => {
      const cell = this.cellAt(event.target);
      if (cell) this.open(cell);
    });
    table.addEventListener("copy", (event) => {
      event.clipboardData?.setData("text/plain", this.selectionText());
      event.preventDefault();
    });
  }

  // `openHelp` is what a cell that opens says of itself.
  show(cells: string[][], openHelp: string): void {
    this.cells = cells;
    this.openHelp.textContent = openHelp;
    const body = document.createElement("tbody");
    cells.forEach((texts, row) => {
      const tr = document.createElement("tr");
      tr.setAttribute("role", "row");
      texts.forEach((text, column) => {
        const header = row < kFirstReadingRow || column < kFirstReadingColumn;
        const td = document.createElement(header ? "th" : "td");
        td.textContent = text;
        if (header) {
          td.setAttribute("role", row < kFirstReadingRow ? "columnheader" : "rowheader");
          // The empty corner tells a screen reader what the top row counts.
          if (row < kFirstReadingRow && column < kFirstReadingColumn && text === "") {
            const title = document.createElement("span");
            title.className = "visually-hidden";
            title.textContent = "Номер измерения";
            td.append(title);
          }
        } else {
          td.setAttribute("role", "gridcell");
          td.tabIndex = -1;
          if (this.opens({ row, column })) {
            td.title = openHelp;
            td.setAttribute("aria-describedby", kOpenHelpId);
          }
        }
        td.dataset.row = String(row);
        td.dataset.column = String(column);
        tr.append(td);
      });
      body.append(tr);
    });
    this.table.replaceChildren(body);
    this.anchor = { row: kFirstReadingRow, column: kFirstReadingColumn };
    this.current = { ...this.anchor };
    this.render();
  }

  focus(): void {
    this.cellElement(this.current)?.focus();
  }

  // The selected cells as rows of tab-separated texts, each without the
  // spaces the grid pads it with; the current cell when nothing else is.
  selectionText(): string {
    const { top, bottom, left, right } = this.selection();
    const rows: string[] = [];
    for (let row = top; row <= bottom; row++) {
      const texts: string[] = [];
      for (let column = left; column <= right; column++) {
        texts.push((this.cells[row]?.[column] ?? "").replace(/^ +/, ""));
      }
      rows.push(texts.join("\t"));
    }
    return rows.join("\n");
  }

  selectAll(): void {
    this.anchor = { row: kFirstReadingRow, column: kFirstReadingColumn };
    this.current = { row: this.rowCount() - 1, column: this.columnCount() - 1 };
    this.render();
  }

  isSingleCellSelected(): boolean {
    return this.anchor.row === this.current.row && this.anchor.column === this.current.column;
  }

  private rowCount(): number {
    return this.cells.length;
  }

  private columnCount(): number {
    return this.cells[0]?.length ?? 0;
  }

  private selection() {
    return {
      top: Math.min(this.anchor.row, this.current.row),
      bottom: Math.max(this.anchor.row, this.current.row),
      left: Math.min(this.anchor.column, this.current.column),
      right: Math.max(this.anchor.column, this.current.column),
    };
  }

  private moveTo(cell: CellPosition, extend: boolean): void {
    this.current = {
      row: Math.min(Math.max(cell.row, kFirstReadingRow), this.rowCount() - 1),
      column: Math.min(Math.max(cell.column, kFirstReadingColumn), this.columnCount() - 1),
    };
    if (!extend) this.anchor = { ...this.current };
    this.render();
    this.focus();
  }

  private render(): void {
    const { top, bottom, left, right } = this.selection();
    for (const element of this.table.querySelectorAll<HTMLElement>("td")) {
      const row = Number(element.dataset.row);
      const column = Number(element.dataset.column);
      const selected = row >= top && row <= bottom && column >= left && column <= right;
      element.setAttribute("aria-selected", String(selected));
      element.tabIndex = row === this.current.row && column === this.current.column ? 0 : -1;
    }
  }

  private open(cell: CellPosition): void {
    if (this.opens(cell)) this.onOpen(cell);
  }

  private cellElement(cell: CellPosition): HTMLElement | null {
    return this.table.querySelector<HTMLElement>(`td[data-row="${cell.row}"][data-column="${cell.column}"]`);
  }

  private cellAt(target: EventTarget | null): CellPosition | null {
    const element = target instanceof Element ? target.closest("td") : null;
    if (!element || !this.table.contains(element)) return null;
    return { row: Number(element.dataset.row), column: Number(element.dataset.column) };
  }

  private onKeyDown(event: KeyboardEvent): void {
    const steps: Record<string, [number, number]> = {
      ArrowUp: [-1, 0],
      ArrowDown: [1, 0],
      ArrowLeft: [0, -1],
      ArrowRight: [0, 1],
    };
    const step = steps[event.key];
    if (step && !event.altKey && !event.ctrlKey && !event.metaKey) {
      this.moveTo({ row: this.current.row + step[0], column: this.current.column + step[1] }, event.shiftKey);
    } else if (event.key === "Home" || event.key === "End") {
      const column = event.key === "Home" ? kFirstReadingColumn : this.columnCount() - 1;
      this.moveTo({ row: this.current.row, column }, event.shiftKey);
    } else if (event.key.toLowerCase() === "a" && (event.ctrlKey || event.metaKey)) {
      this.selectAll();
    } else if (event.key === "Enter") {
      this.open(this.current);
    } else {
      return;
    }
    event.preventDefault();
  }

  private onPointerDown(event: PointerEvent): void {
    const cell = this.cellAt(event.target);
    if (!cell || event.button !== 0) return;
    // A finger scrolls the grid; only a mouse or a pen drags a selection.
    this.selecting = event.pointerType !== "touch";
    this.moveTo(cell, event.shiftKey);
  }

  private onPointerOver(event: PointerEvent): void {
    const cell = this.cellAt(event.target);
    if (cell && this.selecting && event.buttons & 1) this.moveTo(cell, true);
  }

  private onPointerUp(event: PointerEvent): void {
    this.selecting = false;
    const cell = this.cellAt(event.target);
    // On a touch screen a tap opens the reading, as a double-click does.
    if (cell && event.pointerType === "touch") this.open(cell);
  }
}
