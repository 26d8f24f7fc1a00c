"""The keyboard on the model, as a person uses it: the drawing area has the keys from the
start and after any click, the arrows move the selected object, the level keys set a level,
and none of them reaches the time-unit box."""

import os

from desktop import DesktopTest, file_replaced, main, read_variable, wait_until


class Keyboard(DesktopTest):
    desktop_options = {"accessibility": True}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global accessible
        import accessible  # binds to the bus the desktop started

    def save(self, app, path):
        before = os.stat(path)
        app.key("ctrl+s")
        wait_until(lambda: file_replaced(path, before), "the model written")

    def test_first_focus_then_arrows_move_the_selected_object(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        # No click: Tab goes to the first object, the arrows move it.
        app.key("Tab", "Right", "Right", "Right", "shift+Down")
        self.save(app, path)
        # Only Chuva moved (selecting it brought it to the top: it is now written last).
        self.assertEqual(read_variable(path, "Chuva"), {"x": "103", "y": "160", "level": "0,5"})
        self.assertEqual(read_variable(path, "Represa"), {"x": "300", "y": "150", "level": "0"})
        self.assertEqual(read_variable(path, "Rio"), {"x": "500", "y": "150", "level": "0"})

    def test_a_click_gives_the_area_the_keyboard(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        unit = accessible.wait_find(root, "Unidade de tempo", "combo box")
        represa = accessible.wait_find(accessible.wait_find(root, "Área do modelo"), "Represa")
        # The unit box takes the keyboard; a click on Represa takes it back to the model.
        self.desktop.click(*accessible.center(unit))
        wait_until(lambda: "focused" in accessible.states(unit), "the unit box's focus")
        self.desktop.click(*accessible.center(represa))
        wait_until(lambda: "focused" in accessible.states(represa), "Represa's focus")
        app.key("Left", "space", "Page_Up")
        self.save(app, path)
        self.assertEqual(read_variable(path, "Represa"), {"x": "299", "y": "150", "level": "0,05"})
        with open(path, "rb") as f:
            self.assertIn(b"\r\ndias\r\n", f.read())

    def test_level_keys_and_undo(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        app.key("Tab", "Page_Up", "Page_Up", "Page_Down", "Page_Up")
        self.save(app, path)
        self.assertEqual(read_variable(path, "Chuva")["level"], "0,6")
        app.key("End")
        self.save(app, path)
        self.assertEqual(read_variable(path, "Chuva")["level"], "1")
        app.key("ctrl+z", "ctrl+z")
        self.save(app, path)
        self.assertEqual(read_variable(path, "Chuva")["level"], "0,55")


if __name__ == "__main__":
    main()
