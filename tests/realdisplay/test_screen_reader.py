"""The window as a screen reader meets it: the live accessibility tree of causim started
after the screen reader, on the bus a screen reader uses."""

import time

from desktop import DesktopTest, main, wait_until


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

    def test_model_area_names_every_object_with_its_values(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        area = accessible.wait_find(root, "Área do modelo")
        wait_until(lambda: len(accessible.children(area)) == 5,
                   "five objects in\n" + accessible.tree_text(area))
        objects = {c.name: c for c in accessible.children(area)}
        self.assertEqual(sorted(objects), sorted([
            "Chuva", "Represa", "Rio", "Relacionamento de taxa de Chuva para Represa",
            "Relacionamento de taxa de Represa para Rio"]))
        number = r"-?\d+,\d{4}"  # as the tooltips write numbers: never an exponent
        self.assertRegex(objects["Chuva"].description,
                         r"^Variável contínua, valor %s, nível 0,5000$" % number)
        for name in ("Represa", "Rio"):
            self.assertRegex(objects[name].description,
                             r"^Variável contínua, valor %s, nível 0,0000$" % number)
        # Which way and how strongly it moves Represa; it acts, no tick has run yet.
        self.assertEqual(objects["Relacionamento de taxa de Chuva para Represa"].description,
                         "mesma direção, efeito normal (1,0000), ativo")
        # A hit test where each object is drawn finds it.
        for name, node in objects.items():
            x, y = accessible.center(node)
            found = accessible.at_point(area, x, y)
            self.assertEqual(found.name if found else None, name)

    # A screen reader reads the whole tree after every open, the graph's curves among it:
    # what it read of the model before is gone, and causim stays up with the new model.
    def test_reading_the_tree_across_opens(self):
        plotted = {"chuva-represa-rio.csm": ["Represa", "Rio"],
                   "termostato.csm": ["Temperatura"],
                   "preco-e-procura.csm": ["Preço", "Procura"]}
        models = [(self.copy_example(name)[0], names) for name, names in plotted.items()]
        app = self.start(models[0][0])
        root = accessible.application(app)
        graph = accessible.wait_find(root, "Gráfico")
        wait_until(lambda: len(accessible.children(graph)) == 2, "the graph's curves")
        accessible.tree_text(root)
        for turn in range(6):
            path, names = models[(turn + 1) % len(models)]
            app.focus()
            app.key("ctrl+o")
            app.wait_window(r"^Abrir$")
            self.desktop.type(path)
            app.key("Return")
            wait_until(lambda: app.title() == "Causim - " + path, path + " open")

            def curves():
                self.assertIsNone(app.process.poll(), "causim ended: " + app.output())
                return [c.name for c in accessible.children(graph)] == names
            wait_until(curves, "%s in the graph of %s" % (names, path))
            text = accessible.tree_text(root)  # every node read
            self.assertIsNone(app.process.poll(), "causim ended: " + app.output())
            for _, others in models:
                for name in set(others) - set(names):
                    self.assertIsNone(accessible.find(root, name), name + " in\n" + text)

    def test_tab_moves_the_accessible_focus(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        area = accessible.wait_find(root, "Área do modelo")
        log = accessible.EventLog("object:state-changed:focused")
        app.key("Tab")
        wait_until(lambda: log.of("object:state-changed:focused", "Chuva"),
                   "Chuva's focus told")
        app.key("Tab")
        wait_until(lambda: log.of("object:state-changed:focused", "Represa"),
                   "Represa's focus told")
        represa = accessible.find(area, "Represa")
        self.assertIn("focused", accessible.states(represa))
        self.assertNotIn("focused", accessible.states(accessible.find(area, "Chuva")))

    def test_clock_and_unit_box(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        accessible.wait_find(root, "Unidade de tempo", "combo box")
        clock = accessible.wait_find(root, "Tempo: 0 dias", "label")
        self.assertEqual(accessible.children(clock), [])
        self.assertIsNone(accessible.find(root, "TEMPO:"))
        self.assertEqual(len(accessible.find_all(root, "Tempo: 0 dias")), 1)

    # While animating, each value is told at most once a second, as a new value and a new
    # description, and the clock reads on.
    def test_animation_is_told_calmly(self):
        path, _ = self.copy_example("chuva-represa-rio.csm")
        app = self.start(path)
        root = accessible.application(app)
        accessible.wait_find(root, "Área do modelo")
        clock = accessible.wait_find(root, "Tempo: 0 dias", "label")
        described = "object:property-change:accessible-description"
        valued = "object:property-change:accessible-value"
        log = accessible.EventLog(described, valued)
        app.key("F5")
        started = time.monotonic()
        area = "Área do modelo"
        wait_until(lambda: len(log.of(described, "Rio", area)) >= 3 and
                   len(log.of(valued, "Rio", area)) >= 3 and
                   len(log.of(valued, "Rio", "Gráfico")) >= 3, "three changes of Rio told")
        elapsed = time.monotonic() - started
        for kind in (described, valued):
            for name in ("Chuva", "Represa", "Rio"):
                self.assertLessEqual(len(log.of(kind, name, area)), elapsed + 1, name)
                # The graph tells its plotted values as calmly.
                self.assertLessEqual(len(log.of(kind, name, "Gráfico")), elapsed + 1, name)
        # The value a screen reader reads on hearing of the change is the value now.
        rio = accessible.find(accessible.find(root, area), "Rio")
        value = accessible.value_text(rio)
        self.assertIsInstance(value, float)
        self.assertGreater(value, 0)
        wait_until(lambda: accessible.name(clock) != "Tempo: 0 dias", "the clock read on")
        self.assertRegex(accessible.name(clock), r"^Tempo: [1-9]\d* dias$")


if __name__ == "__main__":
    main()
