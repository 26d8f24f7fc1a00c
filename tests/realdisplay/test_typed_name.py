"""A name typed straight after the double click, as a teacher renames a variable: the
variable dialog opens with the keyboard on the name, its text selected, whatever the last
opening did with the focus."""

import os

from desktop import DesktopTest, file_replaced, main, read_variable, wait_until


class TypedName(DesktopTest):
    desktop_options = {"accessibility": True}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global accessible
        import accessible  # binds to the bus the desktop started

    def open_dialog(self, app, at):
        here = dict(line.split("=", 1)
                    for line in self.desktop.xdotool("getmouselocation", "--shell").split())
        if (int(here["X"]), int(here["Y"])) != tuple(at):  # --sync waits for a move
            self.desktop.xdotool("mousemove", "--sync", *at)
        self.desktop.xdotool("click", "--repeat", 2, "--delay", 80, 1)
        return app.wait_window("^Variável$")

    def test_the_name_takes_the_typing_at_every_opening(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        represa = accessible.center(
            accessible.wait_find(accessible.wait_find(root, "Área do modelo"), "Represa"))
        # The first opening is closed by a click on "Cancelar", which keeps the keyboard.
        self.open_dialog(app, represa)
        self.desktop.click(*accessible.center(accessible.wait_find(root, "Cancelar",
                                                                   "push button")))
        self.desktop.wait_no_window("^Variável$")
        # The next: the typing replaces the name.
        self.open_dialog(app, represa)
        self.desktop.type("Lago")
        app.key("Return")
        self.desktop.wait_no_window("^Variável$")
        wait_until(lambda: self.desktop.active_window() == app.window, "the main window again")
        before = os.stat(path)
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the model written")
        self.assertEqual(read_variable(path, "Lago"), {"x": "300", "y": "150", "level": "0"})


if __name__ == "__main__":
    main()
