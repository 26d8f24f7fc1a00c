"""Zoom, "Exibir > Ajustar à janela" and printing on a real display: magnified to 400 % the
window shows only a corner of the model; Ctrl+Shift+F brings every object into view at once;
Ctrl+P at 400 % goes through the print dialog to a PDF file that holds every object. The same
for a model whose objects lie far apart, most of them out of view at 100 %."""

import glob
import os
import subprocess

from desktop import DesktopTest, _parse_ppm, main, wait_until

# Four variables, each with a level bar in a colour of its own:
# (name, colour as the file holds it, the colour on screen).
VARIABLES = [
    ("Norte", 255, (255, 0, 0)),
    ("Leste", 16711680, (0, 0, 255)),
    ("Sul", 32768, (0, 128, 0)),
    ("Oeste", 16711935, (255, 0, 255)),
]


# The dashed frame of the drawing area while it has the keyboard: no level bar.
FOCUS_FRAME = (0, 0, 200)


def model_bytes(places):
    """The four variables at these places, in their order."""
    lines = ["CAUSIM - VERSAO 1.0", ""]
    for (name, colour, _), (x, y) in zip(VARIABLES, places):
        lines += ["VARIAVEL------------------------------------------", "VARIAVEL CONTINUA",
                  name, str(x), str(y), "0,9", str(colour), "NAO TRACAR GRAFICO", "2",
                  "ACORDADA", "AUTOMUDANCA: DIMINUI", "0", "COMBINACAO DE RELACIONAMENTOS: SOMA",
                  ""]
    lines += ["AMBIENTE------------------------------------------", "2", "7", "horas", "100", "",
              "FIM", ""]
    return "\r\n".join(lines).encode("cp1252")


def hue(r, g, b):
    """A colour's hue as the share of each channel above its least one, or None for a grey
    (white, black, the lines and names): a bar smoothed towards white at a fractional scale
    keeps its hue though not its colour."""
    least = min(r, g, b)
    most = max(r, g, b) - least
    if most < 40:
        return None
    return ((r - least) / most, (g - least) / most, (b - least) / most)


def colours_in(image, box=None):
    """The names of the variables whose colour's hue covers at least 12 pixels of the image
    (within `box`)."""
    left, top, right, bottom = box or (0, 0, image.width, image.height)
    counts = dict.fromkeys((v[0] for v in VARIABLES), 0)
    wanted = [(name, hue(*shown)) for name, _, shown in VARIABLES]
    for y in range(top, bottom):
        row = image.rgb[3 * (y * image.width + left):3 * (y * image.width + right)]
        for i in range(0, len(row), 3):
            r, g, b = row[i], row[i + 1], row[i + 2]
            if (r, g, b) == FOCUS_FRAME:
                continue
            h = hue(r, g, b)
            if h is None:
                continue
            for name, (wr, wg, wb) in wanted:
                if abs(h[0] - wr) + abs(h[1] - wg) + abs(h[2] - wb) < 0.5:
                    counts[name] += 1
    return [name for name, n in counts.items() if n >= 12]


class ZoomAndFit(DesktopTest):
    # Spread over the area, all in view at 100 %.
    PLACES = [(90, 90), (560, 90), (90, 380), (560, 380)]
    SHOWN_AT_100 = ["Norte", "Leste", "Sul", "Oeste"]
    # The printed page's resolution for the check: the level bars of a model scaled down to
    # the page need more dots.
    PRINT_DPI = 100

    def colours_shown(self, app):
        x, y, width, height = self.desktop.window_geometry(app.window)
        shot = self.desktop.screenshot()
        # Below the tool bar, whose pictures have colours of their own: its last grey row.
        top = max([row for row in range(y, min(y + 200, shot.height))
                   if shot.pixel(x + 3, row) == (192, 192, 192)], default=y) + 2
        return colours_in(shot, (x, top, x + width, y + height))

    def wait_colours(self, app, names, what):
        shown = []
        def every():
            shown[:] = self.colours_shown(app)
            return shown == names
        try:
            wait_until(every, what)
        except AssertionError:
            self.desktop.screenshot(save_as=os.path.join(self.work, "tela.png"))
            self.assertEqual(shown, names, what + " (screenshot in %s)" % self.work)

    def start_at_400(self):
        """causim with the model open, magnified to 400 %: some objects out of view."""
        path = os.path.join(self.work, "quatro.csm")
        with open(path, "wb") as f:
            f.write(model_bytes(self.PLACES))
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        app.focus()
        names = [v[0] for v in VARIABLES]
        self.wait_colours(app, self.SHOWN_AT_100, "the level bars in view at 100 %")
        for _ in range(5):
            app.key("ctrl+plus")
        wait_until(lambda: len(self.colours_shown(app)) < len(names),
                   "objects out of view at 400 %")
        return app, names

    def test_fit_to_window_shows_every_object(self):
        app, names = self.start_at_400()
        app.key("ctrl+shift+f")
        self.wait_colours(app, names, "every level bar after fitting")

    def test_print_at_400_percent_holds_every_object(self):
        app, names = self.start_at_400()
        app.key("ctrl+p")
        # Qt's own print dialog; without a printer it prints to a PDF file in the home folder.
        app.wait_window(r"^(Imprimir|Print)")
        app.key("Return")
        app.wait_window(r"^Causim$")  # "Pronto para imprimir?"
        app.key("Return")
        def written():
            # Whole once its end of file is there: the printer writes it as it goes.
            for pdf in glob.glob(os.path.join(app.home, "**", "*.pdf"), recursive=True):
                with open(pdf, "rb") as f:
                    if f.read().rstrip().endswith(b"%%EOF"):
                        return pdf
            return None
        pdf = wait_until(written, "the printed PDF")
        page = subprocess.run(["pdftoppm", "-r", str(self.PRINT_DPI), "-singlefile", pdf], check=True,
                              capture_output=True, timeout=60).stdout
        self.assertEqual(colours_in(_parse_ppm(page)), names)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
        self.assertIn("quatro.csm", text)  # the title line


class FarModelZoomAndFit(ZoomAndFit):
    """A model drawn on a larger screen: three of its objects lie beyond the window at 100 %
    (scrolled to them the area is larger than the screen); at 400 % the area is some five
    thousand pixels wide, and the page is scaled down to hold it."""
    PLACES = [(90, 90), (1250, 90), (90, 700), (1250, 700)]
    SHOWN_AT_100 = ["Norte"]
    PRINT_DPI = 200


if __name__ == "__main__":
    main()
