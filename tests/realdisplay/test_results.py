"""Runs kept in "Resultados" as a teacher keeps them: a run kept, a click on a variable, a
second run kept and the CSV exported holds one header, its columns under their own
variables; and kept runs, which the model's file does not hold, are not dropped by "Novo"
or "Abrir" without a question, even with the model saved."""

import csv
import io
import os

from desktop import DesktopTest, file_replaced, main, read_variable, wait_until

NAMES = ["Chuva", "Represa", "Rio"]  # in the file's order


class KeptRuns(DesktopTest):
    desktop_options = {"accessibility": True}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global accessible
        import accessible  # binds to the bus the desktop started

    def clock(self, root):
        """The clock, as a screen reader reads it: "Tempo: 12 dias"."""
        title = "Causim - " + self.path
        # The title marks unsaved changes, as an animation makes.
        main = accessible.find(root, title) or accessible.find(root, title + "*")
        for node in accessible.walk(main):
            words = accessible.name(node).split()
            if accessible.role(node) == "label" and words[:1] == ["Tempo:"]:
                return int(words[1])
        raise AssertionError("no clock: " + accessible.tree_text(root))

    def animate(self, app, root, ticks):
        app.focus()
        start = self.clock(root)
        app.key("F5")
        wait_until(lambda: self.clock(root) >= start + ticks, "%d ticks" % ticks)
        app.key("F5")

    def runs(self, root):
        return [accessible.name(n) for n in
                accessible.children(accessible.find(root, "Execuções", "list"))]

    def press(self, root, name):
        """Clicks a button of "Resultados", brought over the main window first."""
        self.desktop.xdotool("windowactivate", "--sync", str(self.results))
        node = accessible.wait_find(root, name, "push button")
        self.desktop.click(*accessible.center(node))

    def keep_run(self, app, root, name):
        self.press(root, "Guardar execução")
        self.desktop.wait_window("^Guardar execu")  # xdotool matches ASCII only
        app.key("Return")  # the name proposed
        wait_until(lambda: name in self.runs(root), name + " in the list")

    def test_a_click_between_kept_runs_changes_no_column_and_new_or_open_ask_first(self):
        self.path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(self.path)
        root = accessible.application(app)
        area = accessible.wait_find(root, "Área do modelo")
        app.key("alt+x")
        app.key("r")
        self.results = self.desktop.wait_window("^Resultados$")
        self.animate(app, root, 5)
        self.keep_run(app, root, "Execução 1")

        # A click on Chuva, first in the file: it is drawn last from now on.
        chuva = accessible.wait_find(area, "Chuva")
        app.focus()
        self.desktop.click(*accessible.center(chuva))
        wait_until(lambda: "selected" in accessible.states(accessible.find(area, "Chuva")),
                   "Chuva selected")
        self.animate(app, root, 5)
        self.keep_run(app, root, "Execução 2")

        exported = os.path.join(self.work, "execucoes.csv")
        self.press(root, "Exportar CSV...")
        self.desktop.wait_window("^Exportar CSV$")
        self.desktop.type(exported)
        app.key("Return")
        wait_until(lambda: os.path.exists(exported), "the CSV written")
        with open(exported, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(io.StringIO(f.read())))
        header = ["run", "tick"] + [n + s for n in NAMES for s in (".value", ".level")]
        self.assertEqual(rows[0], header)
        self.assertEqual([r for r in rows if r[0] == "run"], [header], "one header only")
        first = [r[1:] for r in rows if r[0] == "Execução 1"]
        second = [r[1:] for r in rows if r[0] == "Execução 2"]
        self.assertGreaterEqual(len(first), 6)
        # The run went on through the click: the second holds the first, then more.
        self.assertEqual(second[:len(first)], first)
        self.assertGreater(len(second), len(first))

        # Each column holds its own variable: the last row's levels are those saved.
        app.focus()
        before = os.stat(self.path)
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(self.path, before), "the model written")
        last = dict(zip(header, rows[-1]))
        for name in NAMES:
            saved = float(read_variable(self.path, name)["level"].replace(",", "."))
            self.assertAlmostEqual(float(last[name + ".level"]), saved, places=12, msg=name)

        # The model is saved; its kept runs are not. Escape, then Enter, keep them.
        title = app.title()
        for command, answer in (("ctrl+n", "Escape"), ("ctrl+o", "Escape"),
                                ("ctrl+n", "Return")):
            app.focus()
            app.key(command)
            self.desktop.wait_window("^Causim$")
            app.key(answer)
            self.desktop.wait_no_window("^Causim$")
            # Back to the model, not on to a file dialog.
            wait_until(lambda: self.desktop.active_window() == app.window, "the main window")
            self.assertEqual(self.desktop.windows("^Abrir$"), [], command)
            self.assertEqual(app.title(), title)
            self.assertEqual(self.runs(root), ["Execução atual", "Execução 1", "Execução 2"])
        # "Sim" goes on: a new model, without them.
        app.focus()
        app.key("ctrl+n")
        self.desktop.wait_window("^Causim$")
        yes = [n for n in accessible.find_all(root, role_name="push button")
               if accessible.name(n).replace("&", "") in ("Sim", "Yes")]
        self.assertEqual(len(yes), 1, accessible.tree_text(root))
        self.desktop.click(*accessible.center(yes[0]))
        wait_until(lambda: app.title() == "Causim - SemNome.CSM", "the new model")
        wait_until(lambda: self.runs(root) == ["Execução atual"], "the kept runs gone")


if __name__ == "__main__":
    main()
