#!/usr/bin/env python3
"""The loops `causim --simulate MODEL --loops -` lists, checked against networkx's
simple_cycles on random models: the same loops, each once, in the documented order, named
R1.., B1.. within each polarity, and with the polarity counted from the opposite links
(the models only sum, so each opposite relationship is one negative link).

usage: loops_vs_networkx.py CAUSIM [ROUNDS]"""

import csv
import io
import os
import random
import subprocess
import sys
import tempfile

import networkx


def model_lines(variables, relationships):
    """A model file: positive continuous variables summing their inputs, no self-change."""
    lines = ["CAUSIM - VERSAO 1.0", ""]
    for i, awake in enumerate(variables):
        lines += ["VARIAVEL------------------------------------------", "VARIAVEL CONTINUA",
                  "V%d" % i, str(40 + 60 * (i % 10)), str(40 + 60 * (i // 10)), "0", "0",
                  "NAO TRACAR GRAFICO", "1", "ACORDADA" if awake else "DORMINDO",
                  "AUTOMUDANCA: DIMINUI", "0", "COMBINACAO DE RELACIONAMENTOS: SOMA", ""]
    for source, target, same, awake in relationships:
        lines += ["RELACIONAMENTO------------------------------------", "10", "10", str(source),
                  str(target), "1", "DIRECAO: MESMA" if same else "DIRECAO: OPOSTA",
                  "ACORDADO" if awake else "DORMINDO", "1", ""]
    lines += ["AMBIENTE------------------------------------------", "2", "0", "dias", "100", "",
              "FIM"]
    return "\r\n".join(lines) + "\r\n"


def random_model(rng):
    n = rng.randint(1, 9)
    variables = [rng.random() > 0.1 for _ in range(n)]
    pairs = [(s, t) for s in range(n) for t in range(n)]
    chosen = rng.sample(pairs, rng.randint(0, min(len(pairs), 3 * n)))
    relationships = [(s, t, rng.random() > 0.4, rng.random() > 0.1) for s, t in chosen]
    return variables, relationships


def expected_loops(variables, relationships):
    graph = networkx.DiGraph()
    graph.add_nodes_from(i for i, awake in enumerate(variables) if awake)
    opposite = {}
    for s, t, same, awake in relationships:
        if awake and variables[s] and variables[t]:
            graph.add_edge(s, t)
            opposite[(s, t)] = not same
    loops = []
    for cycle in networkx.simple_cycles(graph):
        start = cycle.index(min(cycle))
        cycle = cycle[start:] + cycle[:start]
        negatives = sum(opposite[(cycle[i], cycle[(i + 1) % len(cycle)])]
                        for i in range(len(cycle)))
        loops.append((len(cycle), cycle, "B" if negatives % 2 else "R"))
    loops.sort()
    named, count = [], {"R": 0, "B": 0}
    for length, cycle, polarity in loops:
        count[polarity] += 1
        named.append(["%s%d" % (polarity, count[polarity]), polarity, str(length),
                      " -> ".join("V%d" % v for v in cycle)])
    return named


def main():
    causim = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 60
    rng = random.Random(20)
    total = 0
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "modelo.csm")
        for round_ in range(rounds):
            variables, relationships = random_model(rng)
            with open(path, "w", encoding="cp1252", newline="") as f:
                f.write(model_lines(variables, relationships))
            run = subprocess.run([causim, "--simulate", path, "--ticks", "0", "--loops", "-"],
                                 capture_output=True, check=False)
            if run.returncode != 0:
                sys.exit("round %d: exit %d: %s" % (round_, run.returncode, run.stderr.decode()))
            rows = list(csv.reader(io.StringIO(run.stdout.decode("utf-8"), newline="")))
            if rows[0] != ["loop", "polarity", "length", "variables"]:
                sys.exit("round %d: header %r" % (round_, rows[0]))
            want = expected_loops(variables, relationships)
            if rows[1:] != want:
                sys.exit("round %d: causim listed\n%r\nnetworkx finds\n%r\nmodel:\n%s" %
                         (round_, rows[1:], want, model_lines(variables, relationships)))
            total += len(want)
    if total < rounds:
        sys.exit("only %d loops in %d models: the models are too sparse to check much" %
                 (total, rounds))
    print("%d models, %d loops, all as networkx finds them" % (rounds, total))


if __name__ == "__main__":
    main()
