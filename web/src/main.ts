// The student's edition in the browser: a name in, the lab window's readings
// out, computed by the same C++ as the desktop program's.

import { copyText } from "./copyText";
import { decimalSeparatorOf } from "./decimalSeparator";
import { element } from "./dom";
import { type CellPosition, ReadingsGrid } from "./grid";
import { openPictureInFull } from "./labPicture";
import { keepFirstLines } from "./nameBox";
import { markStraySpaces } from "./nameSpaces";
import type { Lesson } from "./lesson";
import { loadLessonScript, whenIdle } from "./lessonScript";
import { NameReadings } from "./nameReadings";
import { kDiameterRow, kLengthRow } from "./readingDialog";
import { keepSiteOffline } from "./releases";
import { savedSession } from "./savedSession";

// The width below which the page takes its phone layout (style.css).
const kPhoneLayout = "(max-width: 600px)";

// The name box takes typing at once; the readings module loads meanwhile,
// and a press made before it is ready takes effect when it is. The reading
// dialog's module comes after it, so that the readings never wait for the
// drawings.
function start(): void {
  const form = element<HTMLFormElement>("#name-form");
  const nameBox = element<HTMLInputElement>("#name-box");
  const enterButton = element<HTMLButtonElement>("#enter-button");
  const labView = element<HTMLElement>("#lab-view");
  const readingsName = element<HTMLElement>("#readings-name");
  const copyButton = element<HTMLButtonElement>("#copy-button");
  const reportButton = element<HTMLButtonElement>("#report-button");
  const status = element<HTMLElement>("#status");

  const engine = NameReadings.load();
  // The browser loads its number formats the first time they are asked
  // for, which takes a phone a while: done while the module comes, not
  // after.
  let separatorOfLanguage: string | null = null;
  const decimalSeparator = () => (separatorOfLanguage ??= decimalSeparatorOf(navigator.language));
  addEventListener("languagechange", () => (separatorOfLanguage = null));
  setTimeout(decimalSeparator);
  keepFirstLines(nameBox, engine);
  engine.catch((error: unknown) => {
    const alert = element<HTMLElement>("#name-error");
    alert.textContent = `Страница не запустилась: ${String(error)}`;
    alert.hidden = false;
  });

  // The readings shown, which the lesson's module is told of as well: the
  // dialog opens those.
  let shownReadings: [nameSum: number, decimalSeparator: string] | null = null;
  let lesson: Promise<Lesson> | null = null;
  const lessonLoaded = (): Promise<Lesson> =>
    (lesson ??= loadLessonScript()
      .then((startLesson) =>
        startLesson(element<HTMLDialogElement>("#reading-dialog"), element<HTMLDialogElement>("#report-dialog"), () =>
          grid.focus(),
        ),
      )
      .then(
        (loaded) => {
          if (shownReadings) loaded.showReadings(...shownReadings);
          // «Обработка результатов» waits for the module that judges it.
          reportButton.disabled = false;
          document.documentElement.dataset.lessonReady = "";
          return loaded;
        },
        (error: unknown) => {
          lesson = null; // the next opening tries again
          throw error;
        },
      ));
  // A reading opened before the lesson has come opens once it has: the
  // last one asked for.
  let wanted: CellPosition | null = null;
  const openReading = (cell: CellPosition) => {
    wanted = cell;
    void lessonLoaded().then(
      (loaded) => {
        if (!wanted) return;
        const { row, column } = wanted;
        wanted = null;
        loaded.open(row, column);
      },
      () => (wanted = null),
    );
  };
  reportButton.addEventListener("click", () => {
    void lessonLoaded().then((loaded) => loaded.openReport(readingsName.textContent ?? ""));
  });
  const grid = new ReadingsGrid(
    element<HTMLTableElement>("#readings-grid"),
    openReading,
    (cell) => cell.row === kLengthRow || cell.row === kDiameterRow,
  );

  let shown: () => void;
  const readingsShown = new Promise<void>((resolve) => (shown = resolve));
  // The name is read once the module is ready, after a paste that waited
  // for it has gone in.
  const showReadings = (nameOf: () => string, scroll: boolean) =>
    engine.then((loaded) => {
      const name = nameOf();
      const separator = decimalSeparator();
      const readings = loaded.readingsOf(name, separator);
      grid.show(readings.cells, loaded.readingCellHelp());
      shownReadings = [readings.nameSum, separator];
      void lesson?.then((lessonNow) => lessonNow.showReadings(...shownReadings!));
      readingsName.textContent = name;
      labView.hidden = false;
      document.title = "ЛАБОРАТОРНАЯ РАБОТА № 1";
      savedSession.saveShownName(name);
      if (scroll) labView.scrollIntoView({ block: "start" });
      grid.focus();
      requestAnimationFrame(() =>
        setTimeout(() => {
          performance.mark("readings-painted");
          shown();
        }),
      );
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
  // The worker caches the lesson's files too: registered once the page has
  // them, it finds them in the HTTP cache.
  keepSiteOffline(
    element<HTMLButtonElement>("#release-button"),
    pictureLoaded.then(() => lessonLoaded().catch(() => undefined)),
  );

  // Until now a press of «ВВОД» had nothing to answer it.
  enterButton.disabled = false;
  // Marks for the tests and the page's figures.
  performance.mark("name-box-ready");
  document.documentElement.dataset.nameBoxReady = "";
  void engine.then(() => {
    performance.mark("readings-ready");
    document.documentElement.dataset.readingsReady = "";
    // The readings module has come: the lesson's no longer takes its link.
    whenIdle(() => void lessonLoaded().catch(() => undefined));
  });
}

function run(): void {
  try {
    start();
  } catch (error: unknown) {
    document.body.textContent = `Страница не запустилась: ${String(error)}`;
  }
}

// The page puts this script after its markup and before the readings
// module's wasm, so it starts while the rest of the page is still coming.
run();
