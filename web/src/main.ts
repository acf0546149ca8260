// The student's edition in the browser: a name in, the lab window's readings
// out, computed by the same C++ as the desktop program's.

import { decimalSeparatorOf } from "./decimalSeparator";
import { ReadingsGrid } from "./grid";
import { keepFirstLines } from "./nameBox";
import { ReadingsEngine } from "./readings";

function element<T extends HTMLElement>(id: string): T {
  const found = document.getElementById(id);
  if (!found) throw new Error(`The page has no #${id}`);
  return found as T;
}

async function start(): Promise<void> {
  const form = element<HTMLFormElement>("name-form");
  const nameBox = element<HTMLInputElement>("name-box");
  const enterButton = element<HTMLButtonElement>("enter-button");
  const labView = element<HTMLElement>("lab-view");
  const copyButton = element<HTMLButtonElement>("copy-button");
  const status = element<HTMLElement>("status");

  enterButton.disabled = true;
  const engine = await ReadingsEngine.load();
  enterButton.disabled = false;
  keepFirstLines(nameBox, (text) => engine.firstLine(text));

  const grid = new ReadingsGrid(element<HTMLTableElement>("readings-grid"), () => {});

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const separator = decimalSeparatorOf(navigator.language);
    grid.show(engine.readingsOf(nameBox.value, separator).cells);
    labView.hidden = false;
    document.title = "ЛАБОРАТОРНАЯ РАБОТА № 1";
    labView.scrollIntoView({ block: "start" });
    grid.focus();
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
}

function run(): void {
  start().catch((error: unknown) => {
    const status = document.getElementById("status");
    if (status) status.textContent = `Страница не запустилась: ${String(error)}`;
  });
}

if (document.readyState === "loading") {
  document.addEventListener("DOMContentLoaded", run);
} else {
  run();
}
