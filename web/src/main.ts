// The student's edition in the browser: a name in, the lab window's readings
// out, computed by the same C++ as the desktop program's.

import { copyText } from "./copyText";
import { decimalSeparatorOf } from "./decimalSeparator";
import { element } from "./dom";
import { ReadingsGrid } from "./grid";
import { openPictureInFull } from "./labPicture";
import { keepFirstLines } from "./nameBox";
import { markStraySpaces } from "./nameSpaces";
import { kDiameterRow, kLengthRow, ReadingDialog } from "./readingDialog";
import { ReadingsEngine } from "./readings";
import { ReportDialog } from "./reportDialog";
import { ReportEngine } from "./reportEngine";
import { keepSiteOffline } from "./releases";
import { savedSession } from "./savedSession";

// The width below which the page takes its phone layout (style.css).
const kPhoneLayout = "(max-width: 600px)";

// The name box takes typing at once; the readings module loads meanwhile,
// and a press made before it is ready takes effect when it is.
function start(): void {
  const form = element<HTMLFormElement>("#name-form");
  const nameBox = element<HTMLInputElement>("#name-box");
  const enterButton = element<HTMLButtonElement>("#enter-button");
  const labView = element<HTMLElement>("#lab-view");
  const readingsName = element<HTMLElement>("#readings-name");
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

  // «Обработка результатов» waits for the module that judges it.
  const reportButton = element<HTMLButtonElement>("#report-button");
  void engine.then((loaded) => {
    const report = new ReportDialog(
      element<HTMLDialogElement>("#report-dialog"),
      new ReportEngine(loaded.reportModule()),
      () => grid.focus(),
    );
    reportButton.addEventListener("click", () => report.open(readingsName.textContent ?? ""));
    reportButton.disabled = false;
  });

  let shown: () => void;
  const readingsShown = new Promise<void>((resolve) => (shown = resolve));
  // The name is read once the module is ready, after a paste that waited
  // for it has gone in.
  const showReadings = (nameOf: () => string, scroll: boolean) =>
    engine.then((loaded) => {
      const name = nameOf();
      const separator = decimalSeparatorOf(navigator.language);
      grid.show(loaded.readingsOf(name, separator).cells, loaded.readingCellHelp());
      readingsName.textContent = name;
      labView.hidden = false;
      document.title = "ЛАБОРАТОРНАЯ РАБОТА № 1";
      savedSession.saveShownName(name);
      if (scroll) labView.scrollIntoView({ block: "start" });
      grid.focus();
      requestAnimationFrame(() => setTimeout(shown));
    });

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    void showReadings(() => nameBox.value, true);
  });

  const restoredBox = savedSession.nameBox();
  if (restoredBox !== null && nameBox.value === "") nameBox.value = restoredBox;
  nameBox.addEventListener("input", () => savedSession.saveNameBox(nameBox.value));
  markStraySpaces(
    nameBox,
    element<HTMLElement>("#name-spaces"),
    element<HTMLElement>("#name-spaces-text"),
    element<HTMLButtonElement>("#name-spaces-button"),
  );
  const restoredName = savedSession.shownName();
  if (restoredName !== null) void showReadings(() => restoredName, false);

  copyButton.addEventListener("click", async () => {
    if (grid.isSingleCellSelected()) grid.selectAll();
    const outcome = await copyText(grid.selectionText(), element<HTMLTextAreaElement>("#copy-box"));
    status.textContent = {
      copied: "Скопировано",
      selected: "Показания выделены: скопируйте их",
      failed: "Не удалось скопировать: выделите ячейки и нажмите Ctrl+C",
    }[outcome];
  });

  const picture = element<HTMLImageElement>(".lab-picture");
  openPictureInFull(
    picture,
    element<HTMLDialogElement>("#picture-dialog"),
    element<HTMLImageElement>("#full-picture"),
    matchMedia(kPhoneLayout),
  );

  // On the first visit, once the readings are on the screen and the picture
  // beside them has come.
  const pictureLoaded = readingsShown.then(() => {
    picture.loading = "eager"; // however far below the screen it is
    return picture.decode().catch(() => undefined);
  });
  keepSiteOffline(element<HTMLButtonElement>("#release-button"), pictureLoaded);

  // Until now a press of «ВВОД» had nothing to answer it.
  enterButton.disabled = false;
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
