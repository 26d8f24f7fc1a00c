"""Nothing a person does by habit loses work: Escape in the question whether to save takes
the person back to the model, a model made on a larger screen opens whole on a small one
and saves to the same bytes, and an edit survives a crash seconds after it."""

import glob
import os
import signal

from desktop import DesktopTest, file_replaced, main, read_variable, wait_until

# Longe lies beyond an 800 x 600 screen; opening must not move it.
FAR_MODEL = (
    b"CAUSIM - VERSAO 1.0\r\n\r\n"
    b"VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
    b"Chuva\r\n100\r\n150\r\n0\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
    b"AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
    b"VARIAVEL------------------------------------------\r\nVARIAVEL CONTINUA\r\n"
    b"Longe\r\n1200\r\n600\r\n0,5\r\n0\r\nNAO TRACAR GRAFICO\r\n2\r\nACORDADA\r\n"
    b"AUTOMUDANCA: DIMINUI\r\n0\r\nCOMBINACAO DE RELACIONAMENTOS: SOMA\r\n\r\n"
    b"RELACIONAMENTO------------------------------------\r\n650\r\n375\r\n0\r\n1\r\n1\r\n"
    b"DIRECAO: MESMA\r\nACORDADO\r\n1\r\n\r\n"
    b"AMBIENTE------------------------------------------\r\n2\r\n0\r\ndias\r\n100\r\n"
    b"\r\nFIM\r\n")


class EscapeKeepsTheModel(DesktopTest):
    def test_escape_in_the_save_question_keeps_the_model(self):
        path, original = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        title = "Causim - " + path
        wait_until(lambda: app.title() == title, "the model's name in the title")
        app.focus()
        # An animation started and stopped changes the model: Novo must ask first.
        app.key("F5")
        app.key("F5")
        app.key("ctrl+n")
        # By its title alone: with a pid, xdotool's search also matches the main window.
        self.desktop.wait_window(r"^Confirme:$")
        app.key("Escape")
        self.desktop.wait_no_window(r"^Confirme:$")
        wait_until(lambda: self.desktop.active_window() == app.window, "the main window again")
        self.assertEqual(app.title(), title + "*")  # the animated model, still unsaved
        # The model is still there, animated: saving writes it, all three variables.
        before = os.stat(path)
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the model written")
        with open(path, "rb") as f:
            saved = f.read()
        self.assertEqual(saved.count(b"VARIAVEL------"), original.count(b"VARIAVEL------"))
        wait_until(lambda: app.title() == title, "the title without the mark")


class FarObjectsOnASmallScreen(DesktopTest):
    desktop_options = {"size": (800, 600)}

    def test_a_model_from_a_larger_screen_saves_to_the_same_bytes(self):
        path = os.path.join(self.work, "longe.csm")
        with open(path, "wb") as f:
            f.write(FAR_MODEL)
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        app.focus()
        before = os.stat(path)
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the model written")
        with open(path, "rb") as f:
            self.assertEqual(f.read(), FAR_MODEL)


class AnEditSurvivesACrash(DesktopTest):
    # A crash (kill -9) seven seconds after an edit.
    CRASH_AFTER = 7

    def test_an_edit_is_offered_after_a_crash_seconds_later(self):
        path, original = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        app.focus()
        # Tab selects Chuva, the first variable; the arrow moves it a pixel: one edit.
        app.key("Tab")
        app.key("Right")
        autosaves = os.path.join(app.home, ".local", "state", "causim", "autosave", "*.csm")
        wait_until(lambda: glob.glob(autosaves), "the edit in the autosave",
                   timeout=self.CRASH_AFTER)
        app.process.send_signal(signal.SIGKILL)
        app.wait_end()

        # The recovery question comes first.
        again = self.start(home=app.home, first=r"^Causim$")
        again.key("Return")  # "Recuperar", the default
        self.desktop.wait_no_window(r"^Causim$")
        again.window = again.wait_window(r"^Causim - ")
        # Recovered work is unsaved work: the title marks it.
        wait_until(lambda: again.title() == "Causim - " + path + "*", "the recovered model's name")
        again.focus()
        before = os.stat(path)
        again.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the recovered model written")
        self.assertEqual(int(read_variable(path, "Chuva")["x"]), 101)
        self.assertEqual(read_variable(path, "Represa")["x"], "300")


if __name__ == "__main__":
    main()
