// On a phone the lab picture is a fraction of its size; a tap opens it in
// full, to pan with a finger. On a larger screen it is shown as it is and
// does nothing.

export function openPictureInFull(
  picture: HTMLImageElement,
  dialog: HTMLDialogElement,
  full: HTMLImageElement,
  phoneLayout: MediaQueryList,
): void {
  const asButton = () => {
    if (phoneLayout.matches) {
      picture.setAttribute("role", "button");
      picture.tabIndex = 0;
      picture.setAttribute("aria-haspopup", "dialog");
    } else {
      picture.removeAttribute("role");
      picture.removeAttribute("tabindex");
      picture.removeAttribute("aria-haspopup");
    }
  };
  const open = () => {
    if (!phoneLayout.matches) return;
    full.src = picture.currentSrc || picture.src;
    dialog.showModal();
  };
  phoneLayout.addEventListener("change", asButton);
  asButton();
  picture.addEventListener("click", open);
  picture.addEventListener("keydown", (event) => {
    if (event.key === "Enter" || event.key === " ") {
      event.preventDefault();
      open();
    }
  });
}
