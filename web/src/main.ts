// The student's edition in the browser: a name in, the lab window's readings
// out, computed by the same C++ as the desktop program's.

import { decimalSeparatorOf } from "./decimalSeparator";
import { element } from "./dom";
import { ReadingsGrid } from "./grid";
import { keepFirstLines } from "./nameBox";
import { kDiameterRow, kLengthRow, ReadingDialog } from "./readingDialog";
import { ReadingsEngine } from "./readings";

// The name box takes typing at once; the readings module loads meanwhile,
// and a press made before it is ready takes effect when it is.
function start(): void {
  const form = element<HTMLFormElement>("#name-form");
  const nameBox = element<HTMLInputElement>("#name-box");
  const labView = element<HTMLElement>("#lab-view");
  const copyButton = element<HTMLButtonElement>("#copy-button");
  const status = element<HTMLElement>("#status");

  const engine = ReadingsEngine.load();
  keepFirstLines(nameBox, engine);
  engine.catch((error: unknown) => {
    const alert = element<HTMLElement>("#name-error");
    alert.textContent = `Страница не запустилась: ${String(error)}`;
    alert.hidden = false;
  });

  let dialog: ReadingDialog | null = null;
  const grid = new ReadingsGrid(
    element<HTMLTableElement>("#readings-grid"),
    (cell) => dialog?.open(cell.row, cell.column),
    (cell) => cell.row === kLengthRow || cell.row === kDiameterRow,
  );
  void engine.then((loaded) => {
    dialog = new ReadingDialog(element<HTMLDialogElement>("#reading-dialog"), loaded, () => grid.focus());
  });

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    // The name is read once the module is ready, after a paste that waited
    // for it has gone in.
    void engine.then((loaded) => {
      const separator = decimalSeparatorOf(navigator.language);
      grid.show(loaded.readingsOf(nameBox.value, separator).cells, loaded.readingCellHelp());
      labView.hidden = false;
      document.title = "ЛАБОРАТОРНАЯ РАБОТА № 1";
      labView.scrollIntoView({ block: "start" });
      grid.focus();
    });
  });

  copyButton.addEventListener("click", async () => {
    if (grid.isSingleCellSelected()) grid.selectAll();
    const text = grid.selectionText();
    try {
      await navigator.clipboard.writeText(text);
      status.textContent = "Скопировано";
    } catch {
      status.textContent = "Не удалось скопировать: выделите ячейки и нажмите Ctrl+C";
    }
  });

  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("sw.js").catch(() => {
      // Without it the page still works; it only will not work offline.
    });
  }
  // Marks for the tests and the page's figures.
  performance.mark("name-box-ready");
  document.documentElement.dataset.nameBoxReady = "";
  void engine.then(() => {
    performance.mark("readings-ready");
    document.documentElement.dataset.readingsReady = "";
  });
}

function run(): void {
  try {
    start();
  } catch (error: unknown) {
    document.body.textContent = `Страница не запустилась: ${String(error)}`;
  }
}

if (document.readyState === "loading") {
  document.addEventListener("DOMContentLoaded", run);
} else {
  run();
}
