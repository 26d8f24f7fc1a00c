"""Opening an example model and saving it with Ctrl+S, as a person does: the title names the
file and the saved bytes are those of the file opened."""

import os

from desktop import DesktopTest, file_replaced, main, wait_until


class OpenAndSave(DesktopTest):
    def test_ctrl_s_keeps_the_bytes_of_an_unedited_model(self):
        path, original = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        wait_until(lambda: app.title() == "Causim - " + path, "the model's name in the title")
        before = os.stat(path)
        app.focus()
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the model written")
        with open(path, "rb") as f:
            self.assertEqual(f.read(), original)
        self.assertEqual(app.title(), "Causim - " + path)


if __name__ == "__main__":
    main()
