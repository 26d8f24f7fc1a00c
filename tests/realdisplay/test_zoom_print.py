"""Zoom, "Exibir > Ajustar à janela" and printing on a real display: magnified to 400 % the
window shows only a corner of the model; Ctrl+Shift+F brings every object into view at once;
Ctrl+P at 400 % goes through the print dialog to a PDF file that holds every object. A far
model, whose objects lie thousands of pixels apart, opens with only one in view; a print
then holds all four, and fitting shows all four. A model whose one object lies a million
pixels out zooms and fits, and the window stays up and shows it."""

import glob
import os
import subprocess

from desktop import DesktopTest, _parse_ppm, main, wait_until

# Four variables spread over the area, each with a level bar in a colour of its own:
# (name, x, y, colour as the file holds it, the colour on screen).
VARIABLES = [
    ("Norte", 90, 90, 255, (255, 0, 0)),
    ("Leste", 560, 90, 16711680, (0, 0, 255)),
    ("Sul", 90, 380, 32768, (0, 128, 0)),
    ("Oeste", 560, 380, 16711935, (255, 0, 255)),
]

# The same four far apart, 2,350 pixels across and 1,400 down: at 100 % the window shows
# only the first, and only the smallest zoom, 25 %, shows them all.
FAR = [(name, 90 + (x - 90) * 5, 90 + (y - 90) * 14 // 3, colour, screen)
       for name, x, y, colour, screen in VARIABLES]

# One variable as far out as the file format places it.
MILLION = [("Longe", 1000000, 1000000, 32768, (0, 128, 0))]

# The dashed frame of the drawing area while it has the keyboard: near Leste's blue.
FOCUS_FRAME = (0, 0, 200)


def model_bytes(variables=VARIABLES):
    lines = ["CAUSIM - VERSAO 1.0", ""]
    for name, x, y, colour, _ in variables:
        lines += ["VARIAVEL------------------------------------------", "VARIAVEL CONTINUA",
                  name, str(x), str(y), "0,9", str(colour), "NAO TRACAR GRAFICO", "2",
                  "ACORDADA", "AUTOMUDANCA: DIMINUI", "0", "COMBINACAO DE RELACIONAMENTOS: SOMA",
                  ""]
    lines += ["AMBIENTE------------------------------------------", "2", "7", "horas", "100", "",
              "FIM", ""]
    return "\r\n".join(lines).encode("cp1252")


def hue(r, g, b):
    """Which channels stand out above the pixel's grey part: (1, 0, 0) for a red, pale or
    not, (1, 0, 1) for a magenta; None for greys and near greys."""
    low = min(r, g, b)
    lifted = (r - low, g - low, b - low)
    top = max(lifted)
    return None if top < 40 else tuple(int(2 * c >= top) for c in lifted)


def colours_in(image, box=None, least=12, tinted=False, variables=VARIABLES):
    """The names of the variables whose colour covers at least `least` pixels of the image
    (within `box`): near the colour, as smoothed edges of a drawing at any scale are; with
    `tinted`, of the colour's hue, as a bar a pixel or two high is smoothed into white."""
    left, top, right, bottom = box or (0, 0, image.width, image.height)
    counts = dict.fromkeys((v[0] for v in variables), 0)
    for y in range(top, bottom):
        row = image.rgb[3 * (y * image.width + left):3 * (y * image.width + right)]
        for i in range(0, len(row), 3):
            r, g, b = row[i], row[i + 1], row[i + 2]
            if r == g == b or (r, g, b) == FOCUS_FRAME:
                continue  # white, black and greys: every colour's own pixels differ
            for name, _, _, _, (cr, cg, cb) in variables:
                if (hue(r, g, b) == hue(cr, cg, cb) if tinted else
                        abs(r - cr) + abs(g - cg) + abs(b - cb) < 90):
                    counts[name] += 1
    return [name for name, n in counts.items() if n >= least]


class ZoomAndFit(DesktopTest):
    def open_model(self, file_name, variables=VARIABLES):
        path = os.path.join(self.work, file_name)
        with open(path, "wb") as f:
            f.write(model_bytes(variables))
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        app.focus()
        return app

    def print_to_pdf(self, app):
        """Ctrl+P through Qt's print dialog to the PDF file it writes without a printer."""
        app.key("ctrl+p")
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
        return wait_until(written, "the printed PDF")

    def colours_shown(self, app, least=12, tinted=False, variables=VARIABLES):
        x, y, width, height = self.desktop.window_geometry(app.window)
        shot = self.desktop.screenshot()
        # Below the tool bar, whose pictures have colours of their own: its last grey row.
        top = max([row for row in range(y, min(y + 200, shot.height))
                   if shot.pixel(x + 3, row) == (192, 192, 192)], default=y) + 2
        return colours_in(shot, (x, top, x + width, y + height), least, tinted, variables)

    def wait_colours(self, app, names, what, least=12, tinted=False, variables=VARIABLES):
        shown = []
        def every():
            shown[:] = self.colours_shown(app, least, tinted, variables)
            return shown == names
        try:
            wait_until(every, what)
        except AssertionError:
            self.desktop.screenshot(save_as=os.path.join(self.work, "tela.png"))
            self.assertEqual(shown, names, what + " (screenshot in %s)" % self.work)

    def start_at_400(self):
        """causim with the model open, magnified to 400 %: some objects out of view."""
        app = self.open_model("quatro.csm")
        names = [v[0] for v in VARIABLES]
        self.wait_colours(app, names, "every level bar at 100 %")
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
        pdf = self.print_to_pdf(app)
        page = subprocess.run(["pdftoppm", "-r", "100", "-singlefile", pdf], check=True,
                              capture_output=True, timeout=60).stdout
        self.assertEqual(colours_in(_parse_ppm(page)), names)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
        self.assertIn("quatro.csm", text)  # the title line

    def test_far_model_prints_whole_and_fits(self):
        app = self.open_model("longe.csm", FAR)
        names = [v[0] for v in FAR]
        self.wait_colours(app, names[:1], "only the first level bar in view at 100 %")
        # Printed with only one object in view, every object is on the page, scaled to fit.
        pdf = self.print_to_pdf(app)
        page = subprocess.run(["pdftoppm", "-r", "150", "-singlefile", pdf], check=True,
                              capture_output=True, timeout=60).stdout
        # Drawn that small, a level bar is a pixel or two smoothed into white.
        self.assertEqual(colours_in(_parse_ppm(page), least=4, tinted=True), names)
        text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
        self.assertIn("longe.csm", text)  # the title line
        app.focus()
        app.key("ctrl+shift+f")
        self.wait_colours(app, names, "every level bar of the far model after fitting",
                          least=4, tinted=True)

    def test_far_object_zooms_and_fits(self):
        app = self.open_model("milhao.csm", MILLION)
        # Opened at its place: the area begins at the object, whose level bar shows.
        self.wait_colours(app, ["Longe"], "the far level bar at 100 %", variables=MILLION)
        for _ in range(5):
            app.key("ctrl+plus")
        app.key("ctrl+shift+f")
        self.wait_colours(app, ["Longe"], "the far level bar after fitting", variables=MILLION)
        app.key("ctrl+minus")
        app.key("ctrl+minus")
        self.wait_colours(app, ["Longe"], "the far level bar zoomed out", variables=MILLION)
        self.assertIsNone(app.process.poll(), app.output())

    def test_printed_names_are_text_and_the_page_has_no_picture(self):
        app = self.open_model("quatro.csm")
        pdf = self.print_to_pdf(app)
        words = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True,
                               timeout=60).stdout.split()
        for name, *_ in VARIABLES:
            self.assertIn(name, words)
        # Every object and the graph are vectors: pdfimages lists no picture of pixels.
        images = subprocess.run(["pdfimages", "-list", pdf], capture_output=True, text=True,
                                check=True, timeout=60).stdout.splitlines()
        self.assertEqual(images[2:], [], "\n".join(images))

if __name__ == "__main__":
    main()
