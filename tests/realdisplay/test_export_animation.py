""""Arquivo > Exportar animação..." as a person uses it: the menu by its keys, the ticks typed
into the first dialog, the file named in the second, the progress dialog, and the GIF it
leaves (read back by Pillow)."""

import os

from PIL import Image

from desktop import DesktopTest, main, wait_until

TITLE = "Exportar animação"


class ExportAnimation(DesktopTest):
    def next_dialog(self, app, after):
        """The dialog that has the focus once the window `after` has lost it."""
        def found():
            w = self.desktop.active_window()
            if w in (None, after, app.window) or self.desktop.title(w) != TITLE:
                return None
            return w
        return wait_until(found, "the next dialog named " + TITLE)

    def back_to_the_main_window(self, app):
        wait_until(lambda: self.desktop.active_window() == app.window,
                   "the main window's focus again")

    def ask(self, app, ticks, gif):
        """Opens the command from the keyboard and answers both dialogs."""
        app.focus()
        app.key("alt+a")
        app.key("m")
        choice = app.wait_window("^%s$" % TITLE)
        app.key("ctrl+a")
        self.desktop.type(str(ticks))
        app.key("Return")
        self.next_dialog(app, choice)
        self.desktop.type(gif)
        app.key("Return")

    def test_the_gif_holds_a_frame_per_tick_at_the_models_speed(self):
        path, original = self.copy_example("termostato.csm")
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        gif = os.path.join(self.work, "termostato.gif")
        self.ask(app, 30, gif)
        wait_until(lambda: os.path.exists(gif), "the GIF written")
        self.back_to_the_main_window(app)
        with Image.open(gif) as animation:
            self.assertEqual(animation.n_frames, 31)
            self.assertEqual(animation.info["duration"], 50)  # the model's 50 ms
            self.assertEqual(animation.info["loop"], 0)
        # Nothing to save: the model and its title are as they were.
        self.assertEqual(app.title(), "Causim - " + path)
        with open(path, "rb") as f:
            self.assertEqual(f.read(), original)


if __name__ == "__main__":
    main()
