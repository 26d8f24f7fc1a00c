""""Laços" and "Resultados" on a projector's 1024 x 768, as a teacher uses them: opened from
the menu they leave the model in view and each other uncovered, stay above the main window
after a click on the model, and F5 and Ctrl+S work from either."""

import os

from desktop import DesktopTest, file_replaced, main, wait_until


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class ToolWindowsOnAProjector(DesktopTest):
    def geometry(self, window):
        """(x, y, width, height) of the window's client area on the screen, as xwininfo has
        it: xdotool's own counts the frame's title bar twice under openbox."""
        out = self.desktop.run(["xwininfo", "-id", str(window)])
        values = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        return tuple(int(values[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                                "Width", "Height"))

    def stacking(self):
        out = self.desktop.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"])
        return [int(w, 16) for w in out.split("#", 1)[1].replace(",", " ").split()]

    def open_from_menu(self, app, letter, title):
        app.focus()
        app.key("alt+x")
        app.key(letter)
        return app.wait_window(title)

    def test_both_beside_the_model_above_the_window_and_keys_from_them(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        title = "Causim - " + path
        wait_until(lambda: app.title() == title, "the model's name in the title")
        lacos = self.open_from_menu(app, "l", "^Laços$")
        resultados = self.open_from_menu(app, "r", "^Resultados$")
        mx, my, mw, mh = self.geometry(app.window)
        places = [self.geometry(w) for w in (lacos, resultados)]
        self.assertFalse(overlap(*places), places)
        for x, y, w, h in places:
            # The model's left part, where it is drawn from, stays uncovered ("Resultados"
            # cannot be narrower than its chart and its list of runs).
            self.assertGreaterEqual(x, mx + mw * 2 // 5, places)
            self.assertLessEqual(x + w, 1024)
            self.assertLessEqual(y + h, 768, places)

        # A click on the model: the main window is active, both stay above it.
        self.desktop.click(mx + 40, my + 120)
        wait_until(lambda: self.desktop.active_window() == app.window, "the main window active")
        order = self.stacking()
        for window in (lacos, resultados):
            self.assertGreater(order.index(window), order.index(app.window))

        for window in (resultados, lacos):
            self.desktop.xdotool("windowactivate", "--sync", window)
            wait_until(lambda: self.desktop.active_window() == window, "the tool window active")
            app.key("F5")  # the animation runs: the model is modified
            wait_until(lambda: app.title() == title + "*", "the animation from the tool window")
            app.key("F5")
            before = os.stat(path)
            app.key("ctrl+s")  # saving waits for the animation to stop: both keys worked
            wait_until(lambda: file_replaced(path, before), "the model written")
            wait_until(lambda: app.title() == title, "the title without the mark")


if __name__ == "__main__":
    main()
