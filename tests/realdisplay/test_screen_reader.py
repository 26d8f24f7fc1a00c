"""The window as a screen reader meets it: the live accessibility tree of causim started
after the screen reader, on the bus a screen reader uses."""

from desktop import DesktopTest, main


class ScreenReader(DesktopTest):
    desktop_options = {"accessibility": True}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        global accessible
        import accessible  # binds to the bus the desktop started

    def test_window_and_tools_are_named(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        frame = accessible.wait_find(root, "Causim - " + path, "frame")
        for tool in ("Novo", "Abrir", "Salvar", "Imprimir", "Animar", "Parar"):
            self.assertIsNotNone(accessible.find(frame, tool, "push button"),
                                 tool + " in\n" + accessible.tree_text(frame))
        for tool in ("Seleção", "Variável contínua", "Relacionamento de taxa"):
            self.assertIsNotNone(accessible.find(frame, tool, "check box"),
                                 tool + " in\n" + accessible.tree_text(frame))


if __name__ == "__main__":
    main()
