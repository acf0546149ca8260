// The second script (lesson.ts), fetched when it is first wanted: the hosted
// page serves it as a file of its own; the one-file page carries it inline,
// where it has run before this one starts.

import type { LessonGlobal, StartLesson } from "./lesson";

// The file's name on the hosted site; empty where the page carries it.
declare const LESSON_SCRIPT: string;

const loaded = () => (globalThis as LessonGlobal).cylinderLabLesson;

export function loadLessonScript(): Promise<StartLesson> {
  const start = loaded();
  if (start) return Promise.resolve(start);
  if (!LESSON_SCRIPT) return Promise.reject(new Error("the page carries no lesson"));
  return new Promise((resolve, reject) => {
    const script = document.createElement("script");
    script.src = LESSON_SCRIPT;
    script.addEventListener("load", () => {
      const started = loaded();
      if (started) resolve(started);
      else reject(new Error(`${LESSON_SCRIPT}: no lesson in it`));
    });
    script.addEventListener("error", () => {
      script.remove(); // a later opening tries again
      reject(new Error(`${LESSON_SCRIPT}: not loaded`));
    });
    document.head.append(script);
  });
}

// Once the browser has nothing more urgent to do.
export function whenIdle(run: () => void): void {
  if ("requestIdleCallback" in window) requestIdleCallback(run, { timeout: 2000 });
  else setTimeout(run, 200);
}
