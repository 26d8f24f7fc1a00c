// Runs models exported by causim --export-insightmaker in Insight Maker's open-source engine
// (the npm package `simulation`, installed beside this check, never shipped) and compares
// every variable's value at every tick with causim's own --csv.
// Usage: node compare-insightmaker.mjs CAUSIM EXAMPLES_DIR PACKAGE_DIR WORK_DIR
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [causim, examples, packageDir, work] = process.argv.slice(2);
const { loadInsightMaker } = await import(
  pathToFileURL(join(packageDir, "node_modules/simulation/src/api/Model.js")).href);

// A small random number generator with a seed, so that a failing model can be made again.
function generator(seed) {
  let s = seed >>> 0;
  return () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const decimal = (x) => String(x).replace(".", ",");

// A model file of causim with `n` variables and relationships between them: every class,
// combination, kind, direction, self-change and on-off output, small enough to stay
// mostly inside the limits.
function randomModel(seed, method) {
  const random = generator(seed);
  const pick = (list) => list[Math.floor(random() * list.length)];
  const n = 2 + Math.floor(random() * 5);
  const classes = ["VARIAVEL CONTINUA", "VARIAVEL CONTINUA QUALQUER VALOR",
                   "VARIAVEL LIGA-DESLIGA", "VARIAVEL LIGA-DESLIGA QUALQUER VALOR"];
  const vars = [];
  for (let i = 0; i < n; i++) {
    const kind = pick(classes);
    const anyValue = kind.endsWith("QUALQUER VALOR");
    const onOff = kind.includes("LIGA-DESLIGA");
    const level = Math.round((anyValue ? random() * 1.6 - 0.8 : random() * 0.8) * 100) / 100;
    vars.push({ kind, anyValue, onOff, level, incoming: pick([1, 2]),
                combination: pick(["SOMA", "MULTIPLICACAO", "MEDIA ARITIMETICA"]),
                selfUp: random() < 0.5, self: pick([0, 0, 0.0005, 0.001, 0.002]),
                threshold: Math.round((anyValue ? random() - 0.5 : random()) * 100) / 100,
                below: random() < 0.5, output: pick(["IGUAL A", "FRACO", "FORTE"]) });
  }
  const rels = [];
  const m = 1 + Math.floor(random() * (2 * n));
  for (let j = 0; j < m; j++) {
    const source = Math.floor(random() * n);
    let target = Math.floor(random() * n);
    if (target === source)
      target = (target + 1) % n;
    if (rels.some((r) => r.source === source && r.target === target))
      continue;
    rels.push({ source, target, same: random() < 0.6, strength: pick([0.5, 1, 2]) });
  }
  let text = "CAUSIM - VERSAO 1.0\r\n\r\n";
  vars.forEach((v, i) => {
    text += ["VARIAVEL------------------------------------------", v.kind, "V" + i,
             100 + 150 * (i % 4), 120 + 160 * Math.floor(i / 4), decimal(v.level), 0,
             "TRACAR GRAFICO", v.incoming, "ACORDADA",
             v.selfUp ? "AUTOMUDANCA: AUMENTA" : "AUTOMUDANCA: DIMINUI", decimal(v.self),
             "COMBINACAO DE RELACIONAMENTOS: " + v.combination].join("\r\n") + "\r\n";
    if (v.onOff)
      text += [decimal(v.threshold), v.below ? "LIGAR ABAIXO" : "LIGAR ACIMA",
               "QUANDO LIGADA: " + v.output].join("\r\n") + "\r\n";
    text += "\r\n";
  });
  for (const r of rels)
    text += ["RELACIONAMENTO------------------------------------", 200, 200, r.source, r.target,
             vars[r.target].incoming, r.same ? "DIRECAO: MESMA" : "DIRECAO: OPOSTA", "ACORDADO",
             decimal(r.strength)].join("\r\n") + "\r\n\r\n";
  text += ["AMBIENTE------------------------------------------", method === "euler" ? 1 : 2, 0,
           "segundos", 100, "", "FIM", ""].join("\r\n");
  return text;
}

// causim's values per tick, and the engine's at the same ticks (one tick is 100 steps).
function compare(model, method, ticks) {
  const exported = join(work, "modelo.InsightMaker"), csv = join(work, "valores.csv");
  execFileSync(causim, ["--simulate", model, "--ticks", String(ticks), "--method", method,
                        "--csv", csv, "--export-insightmaker", exported]);
  const lines = readFileSync(csv, "utf8").trim().split("\r\n");
  const header = lines[0].split(",");
  const rows = lines.slice(1).map((l) => l.split(",").map(Number));
  const im = loadInsightMaker(readFileSync(exported, "utf8"));
  const results = im.simulate();
  let worst = 0, inside = true;
  for (let c = 1; c < header.length; c += 2) {
    const name = header[c].slice(0, -".value".length);
    const primitive = im.find((p) => p.name === name)[0];
    if (!primitive)
      throw new Error(`${model}: no primitive named ${name}`);
    const series = results.series(primitive);
    if (series.length !== 100 * ticks + 1)
      throw new Error(`${model}: ${series.length} engine values for ${ticks} ticks`);
    for (let t = 0; t <= ticks; t++) {
      const ours = rows[t][c], theirs = series[100 * t];
      if (Math.abs(ours) >= 6)
        inside = false;
      // Relative; values within 1e-12 of each other count as equal (near zero).
      const gap = Math.abs(ours - theirs);
      const difference = gap <= 1e-12 ? 0 : gap / Math.max(Math.abs(ours), Math.abs(theirs));
      if (!(difference <= worst))
        worst = Number.isNaN(difference) ? Infinity : difference;
    }
  }
  return { worst, inside };
}

let failed = 0;
const worstOf = { euler: 0, rk4: 0 }, inside = { euler: 0, rk4: 0 };
function check(label, model, method, ticks) {
  const result = compare(model, method, ticks);
  // Under Euler the values agree while they stay inside the limits; Runge-Kutta is told.
  const ok = method !== "euler" || !result.inside || result.worst <= 1e-9;
  if (!ok)
    failed++;
  if (result.inside) {
    inside[method]++;
    worstOf[method] = Math.max(worstOf[method], result.worst);
  }
  console.log(`${ok ? "ok" : "FAIL"}: ${label} ${method} ${ticks} ticks: largest relative ` +
              `difference ${result.worst.toExponential(2)}` +
              `${result.inside ? "" : " (reaches a limit)"}`);
}

for (const file of readdirSync(examples).filter((f) => f.endsWith(".csm")).sort())
  for (const method of ["euler", "rk4"])
    check(file, join(examples, file), method, 100);
for (let seed = 1; seed <= 60; seed++)
  for (const method of ["euler", "rk4"]) {
    const model = join(work, `aleatorio-${seed}-${method}.csm`);
    writeFileSync(model, randomModel(seed, method), "latin1");
    check(`random model ${seed}`, model, method, 40);
  }
for (const method of ["euler", "rk4"])
  console.log(`${method}: largest relative difference of the ${inside[method]} runs inside ` +
              `the limits ${worstOf[method].toExponential(2)}`);
process.exit(failed ? 1 : 0);
