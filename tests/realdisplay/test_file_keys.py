"""The file keys after the menus, as a person reaches them: a menu opened with the pointer and
closed with Escape, or a lone Alt, leaves the menu bar with the keyboard; Ctrl+S must still
save, and the title marks the model modified until it does."""

import os

from desktop import DesktopTest, file_replaced, main, wait_until


class FileKeysAfterTheMenus(DesktopTest):
    desktop_options = {"accessibility": True}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global accessible
        import accessible  # binds to the bus the desktop started

    def open_menu_with_the_pointer_and_escape(self, app, root):
        menu = accessible.wait_find(root, "Arquivo", "menu item")
        self.desktop.click(*accessible.center(menu))
        wait_until(lambda: "showing" in accessible.states(
            accessible.wait_find(menu, "Salvar", "menu item")), "the open menu")
        app.key("Escape")

    def lone_alt(self, app, root):
        app.key("alt")

    def test_ctrl_s_saves_after_a_menu_and_the_title_marks_unsaved_changes(self):
        path, original = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        title = "Causim - " + path
        wait_until(lambda: app.title() == title, "the model's name in the title")
        root = accessible.application(app)
        area = accessible.wait_find(root, "Área do modelo")
        variables = original.count(b"VARIAVEL------")
        for habit in (self.open_menu_with_the_pointer_and_escape, self.lone_alt):
            with self.subTest(habit=habit.__name__):
                # A variable clicked and deleted: the title marks the change.
                self.desktop.click(*accessible.center(accessible.wait_find(area, "Represa")
                                                      if variables == 3 else
                                                      accessible.wait_find(area, "Rio")))
                app.key("Delete")
                variables -= 1
                wait_until(lambda: app.title() == title + "*", "the modified mark in the title")
                habit(app, root)
                before = os.stat(path)
                app.key("ctrl+s")
                wait_until(lambda: file_replaced(path, before), "the model written")
                with open(path, "rb") as f:
                    self.assertEqual(f.read().count(b"VARIAVEL------"), variables)
                wait_until(lambda: app.title() == title, "the title without the mark")
        self.assertNotIn("Ambiguous", app.output())


if __name__ == "__main__":
    main()
