// A name is one line. Of a text pasted or dropped into the name box only the
// first line goes in, at the cursor, the rule the desktop's name box and the
// instructor's tool follow (CR, LF, U+2028 and U+2029 end a line).

export interface FirstLineRule {
  firstLine(text: string): string;
}

export function keepFirstLines(box: HTMLInputElement, rule: Promise<FirstLineRule>): void {
  let ready: FirstLineRule | null = null;
  void rule.then((loaded) => (ready = loaded));

  const insert = (text: string, start: number, end: number) => {
    box.setRangeText(text, start, end, "end");
    box.dispatchEvent(new Event("input", { bubbles: true }));
  };

  box.addEventListener("beforeinput", (event) => {
    const text = event.dataTransfer?.getData("text/plain") ?? event.data;
    if (text == null || !event.cancelable) return;
    const start = box.selectionStart ?? box.value.length;
    const end = box.selectionEnd ?? start;
    if (ready) {
      const kept = ready.firstLine(text);
      if (kept.length === text.length) return;
      event.preventDefault();
      insert(kept, start, end);
    } else if (event.inputType === "insertFromPaste" || event.inputType === "insertFromDrop") {
      // In the moment before the rule has loaded, a pasted text waits for
      // it; what is typed cannot hold a line end.
      event.preventDefault();
      void rule.then((loaded) => insert(loaded.firstLine(text), start, end));
    }
  });
}
