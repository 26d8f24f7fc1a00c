<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AnimationGif</name>
    <message>
        <source>um quadro teria %1 x %2 pixels, mais que os %3 (8192 x 16384) de uma animação</source>
        <translation>a frame would have %1 x %2 pixels, more than the %3 (8192 x 16384) of an animation</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>MODELO.csm</source>
        <translation>MODEL.csm</translation>
    </message>
    <message>
        <source>anima o modelo sem janela</source>
        <translation>animates the model without a window</translation>
    </message>
    <message>
        <source>passos da animação (padrão 100)</source>
        <translation>animation steps (default 100)</translation>
    </message>
    <message>
        <source>método de integração (padrão: o do modelo)</source>
        <translation>integration method (default: the model&apos;s)</translation>
    </message>
    <message>
        <source>SAIDA|-</source>
        <translation>OUT|-</translation>
    </message>
    <message>
        <source>CSV dos valores a cada passo (- : saída padrão)</source>
        <translation>CSV of the values at every step (- : standard output)</translation>
    </message>
    <message>
        <source>SAIDA.png</source>
        <translation>OUT.png</translation>
    </message>
    <message>
        <source>imagem do gráfico depois da animação</source>
        <translation>image of the graph after the animation</translation>
    </message>
    <message>
        <source>imagem da área do modelo depois da animação</source>
        <translation>image of the model area after the animation</translation>
    </message>
    <message>
        <source>SAIDA.svg</source>
        <translation>OUT.svg</translation>
    </message>
    <message>
        <source>desenho da área do modelo em SVG depois da animação</source>
        <translation>drawing of the model area as SVG after the animation</translation>
    </message>
    <message>
        <source>gráfico de resultados da animação inteira em SVG</source>
        <translation>results chart of the whole animation as SVG</translation>
    </message>
    <message>
        <source>SAIDA.csm</source>
        <translation>OUT.csm</translation>
    </message>
    <message>
        <source>grava o modelo depois da animação</source>
        <translation>saves the model after the animation</translation>
    </message>
    <message>
        <source>LxA</source>
        <translation>WxH</translation>
    </message>
    <message>
        <source>tamanho da imagem do gráfico (padrão 800x100)</source>
        <translation>size of the graph image (default 800x100)</translation>
    </message>
    <message>
        <source>tamanho da imagem do modelo (padrão 800x600)</source>
        <translation>size of the model image (default 800x600)</translation>
    </message>
    <message>
        <source>NOME.CAMPO=VALOR</source>
        <translation>NAME.FIELD=VALUE</translation>
    </message>
    <message>
        <source>muda um valor antes da animação (repetível)</source>
        <translation>changes a value before the animation (repeatable)</translation>
    </message>
    <message>
        <source>NOME.CAMPO=DE:ATE:N</source>
        <translation>NAME.FIELD=FROM:TO:N</translation>
    </message>
    <message>
        <source>N variantes de DE a ATE, em paralelo (repetível)</source>
        <translation>N variants from FROM to TO, in parallel (repeatable)</translation>
    </message>
    <message>
        <source>variantes ao mesmo tempo (padrão: uma por núcleo)</source>
        <translation>variants at the same time (default: one per core)</translation>
    </message>
    <message>
        <source>uma linha por animação em vez de uma por passo</source>
        <translation>one row per animation instead of one per step</translation>
    </message>
    <message>
        <source>idioma das janelas e mensagens (padrão: o do sistema)</source>
        <translation>language of the windows and messages (default: the system&apos;s)</translation>
    </message>
    <message>
        <source>mostra esta ajuda</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>mostra a versão</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>%1 pede NOME.CAMPO=VALOR: %2</source>
        <translation>%1 needs NAME.FIELD=VALUE: %2</translation>
    </message>
    <message>
        <source>%1 pede NOME.CAMPO=DE:ATE:N: %2</source>
        <translation>%1 needs NAME.FIELD=FROM:TO:N: %2</translation>
    </message>
    <message>
        <source>--set %1 pede um número com ponto decimal: %2</source>
        <translation>--set %1 needs a number with a decimal point: %2</translation>
    </message>
    <message>
        <source>--sweep %1 pede DE:ATE:N (números com ponto decimal, N de 1 a %2): %3</source>
        <translation>--sweep %1 needs FROM:TO:N (numbers with a decimal point, N from 1 to %2): %3</translation>
    </message>
    <message>
        <source>uso: causim [MODELO.csm]                      abre a janela
     causim --simulate MODELO.csm [opções]   anima sem janela

opções:
</source>
        <translation>usage: causim [MODEL.csm]                      opens the window
       causim --simulate MODEL.csm [options]   animates without a window

options:
</translation>
    </message>
    <message>
        <source>
estado de saída: 0 feito; 2 opções erradas ou entrada inválida (modelo ilegível,
nome, campo ou valor errado, saída que não pode ser gravada); 1 outra falha
</source>
        <translation>
exit status: 0 done; 2 wrong options or invalid input (unreadable model, wrong
name, field or value, output that cannot be written); 1 any other failure
</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>%1 pede um valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 não leva valor</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>argumento inesperado: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>--%1 foi dada mais de uma vez</source>
        <translation>--%1 was given more than once</translation>
    </message>
    <message>
        <source>falta --simulate MODELO.csm</source>
        <translation>--simulate MODEL.csm is missing</translation>
    </message>
    <message>
        <source>--ticks pede um inteiro não negativo: %1</source>
        <translation>--ticks needs a whole number that is not negative: %1</translation>
    </message>
    <message>
        <source>--method pede euler ou rk4: %1</source>
        <translation>--method needs euler or rk4: %1</translation>
    </message>
    <message>
        <source>--%1 pede LARGURAxALTURA (1 a %2): %3</source>
        <translation>--%1 needs WIDTHxHEIGHT (1 to %2): %3</translation>
    </message>
    <message>
        <source>--sweep %1 foi dada mais de uma vez</source>
        <translation>--sweep %1 was given more than once</translation>
    </message>
    <message>
        <source>%1 está em --set e em --sweep</source>
        <translation>%1 is in both --set and --sweep</translation>
    </message>
    <message>
        <source>--sweep pede mais de %1 variantes</source>
        <translation>--sweep asks for more than %1 variants</translation>
    </message>
    <message>
        <source>--jobs pede um inteiro de 1 a %1: %2</source>
        <translation>--jobs needs a whole number from 1 to %1: %2</translation>
    </message>
    <message>
        <source>--sweep pede --csv: as variantes vão para um só CSV</source>
        <translation>--sweep needs --csv: the variants go into a single CSV</translation>
    </message>
    <message>
        <source>--%1 não combina com --sweep (um só arquivo para todas as variantes)</source>
        <translation>--%1 does not go with --sweep (a single file for every variant)</translation>
    </message>
    <message>
        <source>%1 = %2 está fora da faixa de %3 a %4</source>
        <translation>%1 = %2 is outside the range %3 to %4</translation>
    </message>
    <message>
        <source>%1: há mais de um objeto chamado &quot;%2&quot; no modelo</source>
        <translation>%1: there is more than one object named &quot;%2&quot; in the model</translation>
    </message>
    <message>
        <source>%1: não há variável nem relacionamento (Origem&gt;Destino) chamado &quot;%2&quot; no modelo</source>
        <translation>%1: there is no variable or relationship (Source&gt;Target) named &quot;%2&quot; in the model</translation>
    </message>
    <message>
        <source>%1: só as variáveis liga-desliga têm limiar</source>
        <translation>%1: only on-off variables have a threshold</translation>
    </message>
    <message>
        <source>%1: campo desconhecido &quot;%2&quot; (os campos são %3): %4</source>
        <translation>%1: unknown field &quot;%2&quot; (the fields are %3): %4</translation>
    </message>
    <message>
        <source> e </source>
        <translation> and </translation>
    </message>
    <message>
        <source>
CAMPO: %1 (variável NOME) ou %2 (relacionamento
Origem&gt;Destino); números com ponto decimal
</source>
        <translation>
FIELD: %1 (variable NAME) or %2 (relationship
Source&gt;Target); numbers with a decimal point
</translation>
    </message>
    <message>
        <source>
- no lugar de SAIDA: a saída padrão, para uma das saídas só (uma imagem
não vai para um terminal)
</source>
        <translation>
- in place of OUT: standard output, for one of the outputs only (an image
does not go to a terminal)
</translation>
    </message>
    <message>
        <source>%1: um relacionamento só tem o campo %2</source>
        <translation>%1: a relationship has only the field %2</translation>
    </message>
    <message>
        <source>%1: uma variável tem os campos %2, não %3</source>
        <translation>%1: a variable has the fields %2, not %3</translation>
    </message>
    <message>
        <source>só as variantes de número K módulo N, para dividir a varredura</source>
        <translation>only the variants numbered K modulo N, to split the sweep</translation>
    </message>
    <message>
        <source>--shard pede K/N, inteiros com 1 &lt;= K &lt;= N &lt;= %1: %2</source>
        <translation>--shard needs K/N, whole numbers with 1 &lt;= K &lt;= N &lt;= %1: %2</translation>
    </message>
    <message>
        <source>--shard pede --sweep: divide as variantes de uma varredura</source>
        <translation>--shard needs --sweep: it splits the variants of a sweep</translation>
    </message>
    <message>
        <source>CSV dos laços de realimentação do modelo (- : saída padrão)</source>
        <translation>CSV of the model&apos;s feedback loops (- : standard output)</translation>
    </message>
    <message>
        <source>uso: causim --simulate MODELO.csm [--ticks N] [--method euler|rk4] [--csv SAIDA|-]
            [--png SAIDA.png] [--model-png SAIDA.png] [--save SAIDA.csm]
            [--model-svg SAIDA.svg] [--graph-svg SAIDA.svg]
            [--gif SAIDA.gif [--gif-every N]]
            [--export-insightmaker SAIDA.InsightMaker]
            [--graph-size LxA] [--area-size LxA] [--set NOME.CAMPO=VALOR]...
            [--sweep NOME.CAMPO=DE:ATE:N]... [--jobs N] [--summary]
            [--shard K/N] [--loops SAIDA|-] [--loop-scores SAIDA|-]
     causim --help mostra todas as opções
</source>
        <translation>usage: causim --simulate MODEL.csm [--ticks N] [--method euler|rk4] [--csv OUT|-]
              [--png OUT.png] [--model-png OUT.png] [--save OUT.csm]
              [--model-svg OUT.svg] [--graph-svg OUT.svg]
              [--gif OUT.gif [--gif-every N]]
              [--export-insightmaker OUT.InsightMaker]
              [--graph-size WxH] [--area-size WxH] [--set NAME.FIELD=VALUE]...
              [--sweep NAME.FIELD=FROM:TO:N]... [--jobs N] [--summary]
              [--shard K/N] [--loops OUT|-] [--loop-scores OUT|-]
       causim --help shows every option
</translation>
    </message>
    <message>
        <source>SAIDA.InsightMaker</source>
        <translation>OUT.InsightMaker</translation>
    </message>
    <message>
        <source>o modelo no formato do Insight Maker, antes da animação</source>
        <translation>the model in Insight Maker&apos;s format, before the animation</translation>
    </message>
    <message>
        <source>CSV da pontuação relativa de cada laço a cada passo (- : saída padrão)</source>
        <translation>CSV of every loop&apos;s relative score at every step (- : standard output)</translation>
    </message>
    <message>
        <source>--%1 e --%2 não podem ir ambos para a saída padrão</source>
        <translation>--%1 and --%2 cannot both go to standard output</translation>
    </message>
    <message>
        <source>SAIDA.gif</source>
        <translation>OUT.gif</translation>
    </message>
    <message>
        <source>animação GIF da área do modelo e do gráfico, passo 0 a --ticks</source>
        <translation>animated GIF of the model area and the graph, tick 0 to --ticks</translation>
    </message>
    <message>
        <source>um quadro do GIF a cada N passos (padrão 1)</source>
        <translation>a GIF frame every N ticks (default 1)</translation>
    </message>
    <message>
        <source>--gif-every pede um inteiro positivo: %1</source>
        <translation>--gif-every needs a whole number above 0: %1</translation>
    </message>
    <message>
        <source>--gif-every pede --gif</source>
        <translation>--gif-every needs --gif</translation>
    </message>
    <message>
        <source>--gif: um quadro de %1 x %2 pixels (--area-size sobre --graph-size) passa dos %3 (8192 x 16384) de uma animação</source>
        <translation>--gif: a frame of %1 x %2 pixels (--area-size above --graph-size) is more than the %3 (8192 x 16384) of an animation</translation>
    </message>
</context>
<context>
    <name>DialogLayout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DominanceSummary</name>
    <message>
        <source>nenhum laço</source>
        <translation>no loop</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>%1 de %2 a %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>mais %1 períodos</source>
        <translation>%1 more periods</translation>
    </message>
</context>
<context>
    <name>EditSteps</name>
    <message>
        <source>relacionamento de %1 para %2</source>
        <translation>relationship from %1 to %2</translation>
    </message>
    <message>
        <source>criar variável %1</source>
        <translation>create variable %1</translation>
    </message>
    <message>
        <source>criar %1</source>
        <translation>create %1</translation>
    </message>
    <message>
        <source>mudar nível de %1</source>
        <translation>change level of %1</translation>
    </message>
    <message>
        <source>mudar limiar de %1</source>
        <translation>change threshold of %1</translation>
    </message>
    <message>
        <source>mover %1</source>
        <translation>move %1</translation>
    </message>
    <message>
        <source>alterar %1</source>
        <translation>edit %1</translation>
    </message>
    <message>
        <source>apagar %1</source>
        <translation>delete %1</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>Este relacionamento já exite</source>
        <translation>This relationship already exists</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>FeedbackLoops</name>
    <message>
        <source>O modelo tem mais de %1 laços; a lista traz só os %1 primeiros.</source>
        <translation>The model has more than %1 loops; the list holds only the first %1.</translation>
    </message>
</context>
<context>
    <name>FontEngine</name>
    <message>
        <source>a fonte Liberation Sans não foi encontrada (procurada em %1); instale o pacote Debian fonts-liberation2 ou indique o arquivo da fonte em CAUSIM_FONT</source>
        <translation>the font Liberation Sans was not found (looked for in %1); install the Debian package fonts-liberation2 or name the font file in CAUSIM_FONT</translation>
    </message>
    <message>
        <source>FreeType could not be initialised</source>
        <translation>FreeType could not be initialised</translation>
    </message>
    <message>
        <source>não foi possível ler a fonte %1 (Liberation Sans, pacote Debian fonts-liberation2)</source>
        <translation>could not read the font %1 (Liberation Sans, Debian package fonts-liberation2)</translation>
    </message>
    <message>
        <source>a fonte %1 não pode ser usada a 11 pixels</source>
        <translation>the font %1 cannot be used at 11 pixels</translation>
    </message>
</context>
<context>
    <name>HeadlessRun</name>
    <message>
        <source>Não foi possível abrir %1</source>
        <translation>Could not open %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>Could not write %1</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; é o próprio modelo lido</source>
        <translation>%1 &quot;%2&quot; is the model being read</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; é o mesmo arquivo que %3 &quot;%4&quot;</source>
        <translation>%1 &quot;%2&quot; is the same file as %3 &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 - escreveria uma imagem no terminal; redirecione a saída padrão</source>
        <translation>%1 - would write an image into the terminal; redirect standard output</translation>
    </message>
    <message>
        <source>não foi possível gravar %1 na saída padrão</source>
        <translation>could not write %1 to standard output</translation>
    </message>
    <message>
        <source>variante %1 de %2</source>
        <translation>variant %1 of %2</translation>
    </message>
    <message>
        <source>falha inesperada</source>
        <translation>unexpected failure</translation>
    </message>
    <message>
        <source>a variante %1 não pôde ser preparada: %2</source>
        <translation>variant %1 could not be prepared: %2</translation>
    </message>
    <message>
        <source>não foi possível guardar linhas em &quot;%1&quot;: %2</source>
        <translation>could not keep rows in &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>%1: mais de 255 cores; as demais ficaram com a cor mais próxima</source>
        <translation>%1: more than 255 colours; the others took the nearest colour</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>--lang pede pt ou en</source>
        <translation>--lang needs pt or en</translation>
    </message>
    <message>
        <source>--lang pede pt ou en: %1</source>
        <translation>--lang needs pt or en: %1</translation>
    </message>
    <message>
        <source>--lang foi dada mais de uma vez</source>
        <translation>--lang was given more than once</translation>
    </message>
</context>
<context>
    <name>ModelAreaAccessible</name>
    <message>
        <source>Variável liga-desliga</source>
        <translation>On-off variable</translation>
    </message>
    <message>
        <source>Variável contínua</source>
        <translation>Continuous variable</translation>
    </message>
    <message>
        <source>Relacionamento de taxa de %1 para %2</source>
        <translation>Rate relationship from %1 to %2</translation>
    </message>
    <message>
        <source>Relacionamento de proporção de %1 para %2</source>
        <translation>Proportion relationship from %1 to %2</translation>
    </message>
    <message>
        <source>ligada, valor %1, nível %2, limiar %3</source>
        <translation>on, value %1, level %2, threshold %3</translation>
    </message>
    <message>
        <source>desligada, valor %1, nível %2, limiar %3</source>
        <translation>off, value %1, level %2, threshold %3</translation>
    </message>
    <message>
        <source>valor %1, nível %2</source>
        <translation>value %1, level %2</translation>
    </message>
    <message>
        <source>ativo, efeito %1</source>
        <translation>active, effect %1</translation>
    </message>
    <message>
        <source>inativo</source>
        <translation>inactive</translation>
    </message>
    <message>
        <source>ativo</source>
        <translation>active</translation>
    </message>
    <message>
        <source>mesma direção</source>
        <translation>same direction</translation>
    </message>
    <message>
        <source>direção oposta</source>
        <translation>opposite direction</translation>
    </message>
    <message>
        <source>efeito fraco (%1)</source>
        <translation>weak effect (%1)</translation>
    </message>
    <message>
        <source>efeito normal (%1)</source>
        <translation>normal effect (%1)</translation>
    </message>
    <message>
        <source>efeito forte (%1)</source>
        <translation>strong effect (%1)</translation>
    </message>
</context>
<context>
    <name>ModelAutosave</name>
    <message>
        <source>a trava &quot;%1&quot; estava danificada e foi substituída</source>
        <translation>the lock &quot;%1&quot; was damaged and has been replaced</translation>
    </message>
    <message>
        <source>a trava &quot;%1&quot; está danificada e não pode ser apagada</source>
        <translation>the lock &quot;%1&quot; is damaged and cannot be deleted</translation>
    </message>
    <message>
        <source>o nome do modelo em &quot;%1&quot; não foi lido: %2</source>
        <translation>the model name in &quot;%1&quot; was not read: %2</translation>
    </message>
    <message>
        <source>nenhuma pasta pode guardar cópias automáticas (%1: %2)</source>
        <translation>no folder can hold automatic copies (%1: %2)</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Não foi possível abrir &quot;%1&quot;: %2</source>
        <translation>Could not open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 MB, mais do que qualquer modelo</source>
        <translation>the file is larger than %1 MB, more than any model</translation>
    </message>
    <message>
        <source>Não foi possível ler &quot;%1&quot;: %2</source>
        <translation>Could not read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>linha %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Este arquivo não pode ser aberto nesta versão do Causim</source>
        <translation>This file cannot be opened by this version of Causim</translation>
    </message>
    <message>
        <source>o tipo da variável (&quot;VARIAVEL CONTINUA&quot;, &quot;VARIAVEL LIGA-DESLIGA&quot;...)</source>
        <translation>the type of the variable (&quot;VARIAVEL CONTINUA&quot;, &quot;VARIAVEL LIGA-DESLIGA&quot;...)</translation>
    </message>
    <message>
        <source>um número inteiro (x da variável)</source>
        <translation>a whole number (the variable&apos;s x)</translation>
    </message>
    <message>
        <source>um número inteiro (y da variável)</source>
        <translation>a whole number (the variable&apos;s y)</translation>
    </message>
    <message>
        <source>um número real (nível da variável)</source>
        <translation>a real number (the variable&apos;s level)</translation>
    </message>
    <message>
        <source>um número inteiro (cor da variável)</source>
        <translation>a whole number (the variable&apos;s color)</translation>
    </message>
    <message>
        <source>um número inteiro (tipo dos relacionamentos que chegam)</source>
        <translation>a whole number (the type of the incoming relationships)</translation>
    </message>
    <message>
        <source>um número real (auto-mudança)</source>
        <translation>a real number (self-change)</translation>
    </message>
    <message>
        <source>um número real (limiar)</source>
        <translation>a real number (threshold)</translation>
    </message>
    <message>
        <source>um número inteiro (x do relacionamento)</source>
        <translation>a whole number (the relationship&apos;s x)</translation>
    </message>
    <message>
        <source>um número inteiro (y do relacionamento)</source>
        <translation>a whole number (the relationship&apos;s y)</translation>
    </message>
    <message>
        <source>uma variável, mas não há variáveis</source>
        <translation>a variable, but there are no variables</translation>
    </message>
    <message>
        <source>a posição de uma variável, de 0 a %1</source>
        <translation>the position of a variable, from 0 to %1</translation>
    </message>
    <message>
        <source>um número inteiro (origem do relacionamento)</source>
        <translation>a whole number (the relationship&apos;s source)</translation>
    </message>
    <message>
        <source>um número inteiro (destino do relacionamento)</source>
        <translation>a whole number (the relationship&apos;s target)</translation>
    </message>
    <message>
        <source>um número inteiro (tipo do relacionamento)</source>
        <translation>a whole number (the relationship&apos;s type)</translation>
    </message>
    <message>
        <source>um número real (intensidade do relacionamento)</source>
        <translation>a real number (the relationship&apos;s strength)</translation>
    </message>
    <message>
        <source>um número inteiro (método de integração)</source>
        <translation>a whole number (integration method)</translation>
    </message>
    <message>
        <source>um número inteiro (relógio)</source>
        <translation>a whole number (clock)</translation>
    </message>
    <message>
        <source>um número inteiro não negativo (intervalo do relógio, ms)</source>
        <translation>a whole number that is not negative (clock interval, ms)</translation>
    </message>
    <message>
        <source>esperado %1</source>
        <translation>expected %1</translation>
    </message>
</context>
<context>
    <name>ObjectDescription</name>
    <message>
        <source>Valor: %1</source>
        <translation>Value: %1</translation>
    </message>
    <message>
        <source>Nível: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Limiar: %1</source>
        <translation>Threshold: %1</translation>
    </message>
    <message>
        <source>Ligada: sim</source>
        <translation>On: yes</translation>
    </message>
    <message>
        <source>Ligada: não</source>
        <translation>On: no</translation>
    </message>
    <message>
        <source>Dormindo</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Relacionamento de taxa</source>
        <translation>Rate relationship</translation>
    </message>
    <message>
        <source>Relacionamento de proporção</source>
        <translation>Proportion relationship</translation>
    </message>
    <message>
        <source>De %1 para %2</source>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>Direção: mesma</source>
        <translation>Direction: same</translation>
    </message>
    <message>
        <source>Direção: oposta</source>
        <translation>Direction: opposite</translation>
    </message>
    <message>
        <source>Efeito: fraco (%1)</source>
        <translation>Effect: weak (%1)</translation>
    </message>
    <message>
        <source>Efeito: forte (%1)</source>
        <translation>Effect: strong (%1)</translation>
    </message>
    <message>
        <source>Efeito: normal (%1)</source>
        <translation>Effect: normal (%1)</translation>
    </message>
    <message>
        <source>Efeito agora: %1</source>
        <translation>Effect now: %1</translation>
    </message>
    <message>
        <source>Efeito agora: nenhum</source>
        <translation>Effect now: none</translation>
    </message>
</context>
<context>
    <name>OpenModelGuard</name>
    <message>
        <source>&quot;%1&quot; é o arquivo do modelo aberto; escolha outro nome para não perdê-lo.</source>
        <translation>&quot;%1&quot; is the file of the open model; choose another name so as not to lose it.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;: %2</source>
        <translation>Could not write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>é um link simbólico de outro usuário numa pasta compartilhada e não é seguido</source>
        <translation>it is another user&apos;s symbolic link in a shared folder and is not followed</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o arquivo é somente leitura</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>é uma fila (FIFO) que ninguém está lendo</source>
        <translation>it is a pipe (FIFO) that nobody is reading</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>Os nomes serão desenhados com outra fonte: %1.</source>
        <translation>Names will be drawn in another font: %1.</translation>
    </message>
    <message>
        <source>O lugar da janela e os arquivos recentes não serão lembrados na próxima vez.</source>
        <translation>The window&apos;s place and the recent files will not be remembered next time.</translation>
    </message>
    <message>
        <source>%1.

Para que voltem a ser lembrados, apague esse arquivo ou troque-o por um arquivo comum.</source>
        <translation>%1.

For them to be remembered again, delete that file or replace it with a regular file.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o arquivo tem mais de %1 bytes</source>
        <translation>the file has more than %1 bytes</translation>
    </message>
</context>
<context>
    <name>RelationshipDialog</name>
    <message>
        <source>%1 determina quanto</source>
        <translation>%1 sets how much</translation>
    </message>
    <message>
        <source>%1 vai mudar.</source>
        <translation>%1 will change.</translation>
    </message>
    <message>
        <source>%1 determina o valor de</source>
        <translation>%1 sets the value of</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>ResultsChart</name>
    <message>
        <source>Tempo (%1)</source>
        <translation>Time (%1)</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TimeUnits</name>
    <message>
        <source>segundos</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>minutos</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>horas</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>days</translation>
    </message>
    <message>
        <source>semanas</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>mêses</source>
        <translation>months</translation>
    </message>
    <message>
        <source>anos</source>
        <translation>years</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>as configurações não serão gravadas em &quot;%1&quot;: %2</source>
        <translation>the settings will not be saved in &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>causim::TAnimatedLevelsNote</name>
    <message>
        <source>Os níveis são os do fim da animação, e assim serão gravados; &quot;Valores antes de animar&quot; traz de volta os do começo.</source>
        <translation>The levels are those at the end of the animation, and will be saved so; &quot;Values before animating&quot; brings back those of the start.</translation>
    </message>
</context>
<context>
    <name>causim::TDocumentController</name>
    <message>
        <source>Arquivos &amp;recentes</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Não foi possível gravar o modelo em &quot;%1&quot;.</source>
        <translation>Could not save the model to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>O arquivo &quot;%1&quot; foi alterado por outra janela ou outro programa depois que o modelo foi aberto ou gravado aqui.</source>
        <translation>The file &quot;%1&quot; was changed by another window or another program after the model was opened or saved here.</translation>
    </message>
    <message>
        <source>Gravar por cima apaga do arquivo as alterações feitas fora desta janela. &quot;Salvar como&quot; grava o modelo com outro nome.</source>
        <translation>Overwrite removes from the file the changes made outside this window. &quot;Save as&quot; saves the model under another name.</translation>
    </message>
    <message>
        <source>Gravar por cima</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Salvar como...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Manter o arquivo</source>
        <translation>Keep the file</translation>
    </message>
    <message>
        <source>As execuções guardadas em &quot;Resultados&quot; serão perdidas (&quot;Exportar CSV...&quot; as grava num arquivo). Deseja continuar assim mesmo?</source>
        <translation>The runs kept in &quot;Results&quot; will be lost (&quot;Export CSV...&quot; writes them to a file). Go on anyway?</translation>
    </message>
    <message>
        <source>Não foi possível abrir &quot;%1&quot;.</source>
        <translation>Could not open &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Gravar o modelo com outro nome (&quot;Salvar como&quot;)?</source>
        <translation>Save the model under another name (&quot;Save as&quot;)?</translation>
    </message>
    <message>
        <source>A cópia automática do modelo não pôde ser gravada.</source>
        <translation>The automatic copy of the model could not be saved.</translation>
    </message>
    <message>
        <source>%1

O Causim continua tentando a cada minuto. Enquanto isso, grave o modelo para não perder as alterações se o programa for fechado de repente.</source>
        <translation>%1

Causim keeps trying every minute. Meanwhile, save the model so as not to lose the changes if the program is closed suddenly.</translation>
    </message>
    <message>
        <source>A pasta das cópias automáticas, %1, não pode ser usada: %2.</source>
        <translation>The folder of the automatic copies, %1, cannot be used: %2.</translation>
    </message>
    <message>
        <source>As cópias automáticas do modelo vão para %1.</source>
        <translation>The automatic copies of the model go to %1.</translation>
    </message>
    <message>
        <source>O Causim foi fechado sem gravar o modelo &quot;%1&quot;. Há uma cópia automática dele.</source>
        <translation>Causim was closed without saving the model &quot;%1&quot;. There is an automatic copy of it.</translation>
    </message>
    <message>
        <source>Cópia de %1.</source>
        <translation>Copy from %1.</translation>
    </message>
    <message>
        <source>Recuperar</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>SemNome.CSM</source>
        <translation>Untitled.CSM</translation>
    </message>
</context>
<context>
    <name>causim::TEditHistory</name>
    <message>
        <source>&amp;Desfazer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Refazer</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>causim::TMainToolBar</name>
    <message>
        <source>TEMPO:</source>
        <translation>TIME:</translation>
    </message>
    <message>
        <source>Unidade de tempo</source>
        <translation>Time unit</translation>
    </message>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Seleção</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Variável contínua</source>
        <translation>Continuous variable</translation>
    </message>
    <message>
        <source>Variável liga-desliga</source>
        <translation>On-off variable</translation>
    </message>
    <message>
        <source>Relacionamento de taxa</source>
        <translation>Rate relationship</translation>
    </message>
    <message>
        <source>Relacionamento de proporção</source>
        <translation>Proportion relationship</translation>
    </message>
    <message>
        <source>Animar</source>
        <translation>Animate</translation>
    </message>
    <message>
        <source>Parar</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Valores antes de animar</source>
        <translation>Values before animating</translation>
    </message>
    <message>
        <source>Zerar valores</source>
        <translation>Set values to zero</translation>
    </message>
    <message>
        <source>Zerar relógio</source>
        <translation>Set the clock to zero</translation>
    </message>
    <message>
        <source>Clique onde a variável deve ficar (ou Enter).</source>
        <translation>Click where the variable goes (or Enter).</translation>
    </message>
    <message>
        <source>Clique na variável de origem, depois na de destino.</source>
        <translation>Click the source variable, then the target.</translation>
    </message>
    <message>
        <source>Começa um modelo em branco.</source>
        <translation>Starts a blank model.</translation>
    </message>
    <message>
        <source>Abre um modelo gravado.</source>
        <translation>Opens a saved model.</translation>
    </message>
    <message>
        <source>Grava o modelo no seu arquivo.</source>
        <translation>Saves the model to its file.</translation>
    </message>
    <message>
        <source>Imprime o modelo inteiro.</source>
        <translation>Prints the whole model.</translation>
    </message>
    <message>
        <source>Clique num objeto para escolhê-lo, arraste-o para movê-lo; clique duas vezes para mudar suas propriedades.</source>
        <translation>Click an object to select it, drag it to move it; double-click it to change its properties.</translation>
    </message>
    <message>
        <source>Anima o modelo, tique a tique.</source>
        <translation>Animates the model, tick by tick.</translation>
    </message>
    <message>
        <source>Para a animação.</source>
        <translation>Stops the animation.</translation>
    </message>
    <message>
        <source>Devolve os níveis de antes da última animação.</source>
        <translation>Brings back the levels from before the last animation.</translation>
    </message>
    <message>
        <source>Põe em zero o nível de cada variável.</source>
        <translation>Sets every variable's level to zero.</translation>
    </message>
    <message>
        <source>Põe o relógio em zero; os resultados recomeçam.</source>
        <translation>Sets the clock to zero; the results start again.</translation>
    </message>
</context>
<context>
    <name>causim::TModelArea</name>
    <message>
        <source>Área do modelo</source>
        <translation>Model area</translation>
    </message>
    <message>
        <source>Para começar, escolha uma variável na barra de ferramentas e clique aqui onde ela deve ficar (ou tecle Enter). Depois ligue duas variáveis com um relacionamento e anime o modelo com F5. O guia está em F1.</source>
        <translation>To begin, choose a variable in the tool bar and click here where it goes (or press Enter). Then join two variables with a relationship and animate the model with F5. The guide is on F1.</translation>
    </message>
</context>
<context>
    <name>causim::TPictureExports</name>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, tamanho 2x (*.png)</source>
        <translation>PNG image, 2x size (*.png)</translation>
    </message>
    <message>
        <source>Imagem PNG, tamanho 4x (*.png)</source>
        <translation>PNG image, 4x size (*.png)</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Exportar para Insight Maker</source>
        <translation>Export to Insight Maker</translation>
    </message>
    <message>
        <source>Modelos do Insight Maker (*.InsightMaker)</source>
        <translation>Insight Maker models (*.InsightMaker)</translation>
    </message>
    <message>
        <source>Exportar imagem</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>Exportar animação</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>Animação GIF (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>E&amp;xportar imagem...</source>
        <translation>&amp;Export image...</translation>
    </message>
    <message>
        <source>Exportar ani&amp;mação...</source>
        <translation>Export ani&amp;mation...</translation>
    </message>
    <message>
        <source>Exportar para Insi&amp;ght Maker...</source>
        <translation>Export to Insi&amp;ght Maker...</translation>
    </message>
    <message>
        <source>C&amp;opiar imagem</source>
        <translation>&amp;Copy image</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em &quot;%1&quot;.</source>
        <translation>Could not save the image to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A imagem teria %1 x %2 pixels, mais que os %3 de lado que ela pode ter; escolha um tamanho menor.</source>
        <translation>The image would have %1 x %2 pixels, more than the %3 a side it can have; choose a smaller size.</translation>
    </message>
    <message>
        <source>Não foi possível exportar o modelo para &quot;%1&quot;.</source>
        <translation>The model could not be exported to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar a animação em &quot;%1&quot;.</source>
        <translation>Could not write the animation to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Gravando a animação...</source>
        <translation>Recording the animation...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>causim::TPrintout</name>
    <message>
        <source>Data: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Pronto para imprimir?</source>
        <translation>Ready to print?</translation>
    </message>
    <message>
        <source>Não foi possível imprimir.</source>
        <translation>Could not print.</translation>
    </message>
</context>
<context>
    <name>causim::TResultsTableModel</name>
    <message>
        <source>Execução</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
</context>
<context>
    <name>causim::TfAnimacao</name>
    <message>
        <source>Exportar animação</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>&amp;Passos a gravar:</source>
        <translation>&amp;Ticks to record:</translation>
    </message>
    <message>
        <source>Um &amp;quadro a cada (passos):</source>
        <translation>A &amp;frame every (ticks):</translation>
    </message>
    <message>
        <source>Quadros: %1, de %2 s cada um (a velocidade do modelo)</source>
        <translation>Frames: %1, of %2 s each (the model&apos;s speed)</translation>
    </message>
</context>
<context>
    <name>causim::TfConfirma</name>
    <message>
        <source>Confirme:</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>Deseja gravar o modelo antes de fechá-lo?</source>
        <translation>Save the model before closing it?</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>causim::TfEditor</name>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Arquivos Causim (*.CSM)</source>
        <translation>Causim files (*.CSM)</translation>
    </message>
    <message>
        <source>Todos os arquivos (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>Salvar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>&amp;Arquivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Salvar &amp;como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Imprimir...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Sai&amp;r</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Configurações</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Velocidade...</source>
        <translation>&amp;Speed...</translation>
    </message>
    <message>
        <source>Método de &amp;Euler</source>
        <translation>&amp;Euler method</translation>
    </message>
    <message>
        <source>Método &amp;Runge Kutta</source>
        <translation>&amp;Runge-Kutta method</translation>
    </message>
    <message>
        <source>A&amp;juda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Tempo: %1 %2</source>
        <translation>Time: %1 %2</translation>
    </message>
    <message>
        <source>Nenhuma variável no gráfico</source>
        <translation>No variable in the graph</translation>
    </message>
    <message>
        <source>&amp;Editar</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Ampliar</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>Red&amp;uzir</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Tamanho normal</source>
        <translation>&amp;Normal size</translation>
    </message>
    <message>
        <source>Propriedades...</source>
        <translation>Properties...</translation>
    </message>
    <message>
        <source>Apagar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>E&amp;xibir</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Resultados</source>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>&amp;Ajustar à janela</source>
        <translation>&amp;Fit to window</translation>
    </message>
    <message>
        <source>&amp;Guia</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>&amp;Laços</source>
        <translation>&amp;Loops</translation>
    </message>
</context>
<context>
    <name>causim::TfGuia</name>
    <message>
        <source>&lt;h3&gt;As ferramentas&lt;/h3&gt;&lt;p&gt;Na barra, da esquerda para a direita: &lt;b&gt;Novo&lt;/b&gt;, &lt;b&gt;Abrir&lt;/b&gt;, &lt;b&gt;Salvar&lt;/b&gt; e &lt;b&gt;Imprimir&lt;/b&gt; o modelo; &lt;b&gt;Seleção&lt;/b&gt;, para escolher, arrastar e editar objetos; &lt;b&gt;Variável contínua&lt;/b&gt; e &lt;b&gt;Variável liga-desliga&lt;/b&gt;, para colocar variáveis; &lt;b&gt;Relacionamento de taxa&lt;/b&gt; e &lt;b&gt;Relacionamento de proporção&lt;/b&gt;, para ligar duas variáveis; &lt;b&gt;Animar&lt;/b&gt; e &lt;b&gt;Parar&lt;/b&gt;; &lt;b&gt;Valores antes de animar&lt;/b&gt;, &lt;b&gt;Zerar valores&lt;/b&gt; e &lt;b&gt;Zerar relógio&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The tools&lt;/h3&gt;&lt;p&gt;On the bar, from left to right: &lt;b&gt;New&lt;/b&gt;, &lt;b&gt;Open&lt;/b&gt;, &lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Print&lt;/b&gt; the model; &lt;b&gt;Select&lt;/b&gt;, to choose, drag and edit objects; &lt;b&gt;Continuous variable&lt;/b&gt; and &lt;b&gt;On-off variable&lt;/b&gt;, to place variables; &lt;b&gt;Rate relationship&lt;/b&gt; and &lt;b&gt;Proportion relationship&lt;/b&gt;, to join two variables; &lt;b&gt;Animate&lt;/b&gt; and &lt;b&gt;Stop&lt;/b&gt;; &lt;b&gt;Values before animating&lt;/b&gt;, &lt;b&gt;Set values to zero&lt;/b&gt; and &lt;b&gt;Set the clock to zero&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Construir um modelo&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Escolha &lt;b&gt;Variável contínua&lt;/b&gt; e clique na área do modelo para colocar uma variável. Uma variável liga-desliga tem também um limiar.&lt;/li&gt;&lt;li&gt;Dê um duplo clique na variável para mudar o nome, a cor, a classe e a auto-mudança, e para marcar se ela aparece no gráfico.&lt;/li&gt;&lt;li&gt;Escolha um relacionamento, clique na variável de origem e depois na de destino. Num relacionamento de taxa a origem determina quanto o destino vai mudar; num de proporção, o valor do destino. Um duplo clique no relacionamento muda o tipo, a direção e o efeito.&lt;/li&gt;&lt;li&gt;Arraste a marca de nível dentro da caixa de uma variável para dar o nível inicial; arraste a caixa para mudar o lugar.&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;h3&gt;Building a model&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose &lt;b&gt;Continuous variable&lt;/b&gt; and click on the model area to place a variable. An on-off variable also has a threshold.&lt;/li&gt;&lt;li&gt;Double-click the variable to change its name, colour, class and self-change, and to mark whether it is shown in the graph.&lt;/li&gt;&lt;li&gt;Choose a relationship, click the source variable and then the target. In a rate relationship the source sets how much the target will change; in a proportion one, the target&apos;s value. Double-clicking the relationship changes its kind, direction and effect.&lt;/li&gt;&lt;li&gt;Drag the level mark inside a variable&apos;s box to give its starting level; drag the box to move it.&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Animar&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Animar&lt;/b&gt; (F5) faz o modelo andar passo a passo; os níveis mudam na área e o gráfico traça as variáveis marcadas. &lt;b&gt;Parar&lt;/b&gt; (F5 de novo) interrompe. &lt;b&gt;Valores antes de animar&lt;/b&gt; volta aos níveis do começo. A velocidade fica em &lt;i&gt;Configurações &gt; Velocidade...&lt;/i&gt; e o método de integração no mesmo menu; &lt;i&gt;Exibir &gt; Resultados&lt;/i&gt; mostra o gráfico e a tabela da execução.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Animating&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Animate&lt;/b&gt; (F5) runs the model tick by tick; the levels change on the area and the graph plots the marked variables. &lt;b&gt;Stop&lt;/b&gt; (F5 again) halts it. &lt;b&gt;Values before animating&lt;/b&gt; goes back to the levels it started from. The speed is in &lt;i&gt;Settings &gt; Speed...&lt;/i&gt; and the integration method in the same menu; &lt;i&gt;View &gt; Results&lt;/i&gt; shows the run&apos;s chart and table.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Laços&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Exibir &gt; Laços&lt;/i&gt; lista os laços de realimentação do modelo com suas variáveis: R1, R2... são laços de reforço, B1, B2... de equilíbrio e U1, U2... indeterminados. As setas para cima e para baixo percorrem a lista, e o laço escolhido aparece em laranja sobre o modelo. A lista segue cada mudança do modelo.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Loops&lt;/h3&gt;&lt;p&gt;&lt;i&gt;View &gt; Loops&lt;/i&gt; lists the model&apos;s feedback loops with their variables: R1, R2... are reinforcing loops, B1, B2... balancing and U1, U2... undetermined. The up and down arrows go through the list, and the chosen loop is drawn in orange over the model. The list follows every change to the model.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Dominância&lt;/h3&gt;&lt;p&gt;Enquanto a janela &lt;i&gt;Laços&lt;/i&gt; está aberta, a animação mostra nela o laço que domina o modelo naquele momento. Enquanto &lt;i&gt;Exibir &gt; Resultados&lt;/i&gt; está aberta, a aba &lt;b&gt;Dominância&lt;/b&gt; traça a pontuação de cada laço a cada passo, de -100 % a 100 %.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Dominance&lt;/h3&gt;&lt;p&gt;While the &lt;i&gt;Loops&lt;/i&gt; window is open, the animation shows in it the loop that drives the model at that moment. While &lt;i&gt;View &gt; Results&lt;/i&gt; is open, its &lt;b&gt;Dominance&lt;/b&gt; tab plots each loop&apos;s score at every step, from -100 % to 100 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Execuções guardadas&lt;/h3&gt;&lt;p&gt;Em &lt;i&gt;Exibir &gt; Resultados&lt;/i&gt;, &lt;b&gt;Guardar execução&lt;/b&gt; guarda a execução atual com um nome, para compará-la com as próximas: cada execução guardada tem seu próprio tracejado no gráfico e pode ser escondida. A execução escolhida na lista aparece mais grossa e na tabela; &lt;b&gt;Tabela com todas&lt;/b&gt; mostra todas, uma após a outra. As execuções guardadas ficam depois de &lt;b&gt;Zerar relógio&lt;/b&gt;, mas não depois de &lt;b&gt;Novo&lt;/b&gt; ou &lt;b&gt;Abrir&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kept runs&lt;/h3&gt;&lt;p&gt;In &lt;i&gt;View &gt; Results&lt;/i&gt;, &lt;b&gt;Keep run&lt;/b&gt; keeps the current run under a name, to compare it with the next ones: each kept run has a dash pattern of its own in the chart and can be hidden. The run chosen in the list is drawn wider and shown in the table; &lt;b&gt;Table of all&lt;/b&gt; shows every run, one after the other. Kept runs stay after &lt;b&gt;Set the clock to zero&lt;/b&gt;, but not after &lt;b&gt;New&lt;/b&gt; or &lt;b&gt;Open&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Exportar&lt;/h3&gt;&lt;p&gt;Em &lt;i&gt;Exibir &gt; Resultados&lt;/i&gt;, &lt;b&gt;Exportar CSV...&lt;/b&gt; grava os valores de todas as execuções para uma planilha, &lt;b&gt;Exportar PNG...&lt;/b&gt; e &lt;b&gt;Exportar SVG...&lt;/b&gt; gravam o gráfico, e Ctrl+C copia a tabela. No menu &lt;i&gt;Arquivo&lt;/i&gt;, &lt;b&gt;Exportar imagem...&lt;/b&gt; grava a área do modelo em PNG ou SVG, &lt;b&gt;Copiar imagem&lt;/b&gt; (Ctrl+Shift+C) a copia, &lt;b&gt;Exportar animação...&lt;/b&gt; grava a animação num GIF para slides e páginas, e &lt;b&gt;Exportar para Insight Maker...&lt;/b&gt; grava o modelo para essa ferramenta.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Exports&lt;/h3&gt;&lt;p&gt;In &lt;i&gt;View &gt; Results&lt;/i&gt;, &lt;b&gt;Export CSV...&lt;/b&gt; writes the values of every run for a spreadsheet, &lt;b&gt;Export PNG...&lt;/b&gt; and &lt;b&gt;Export SVG...&lt;/b&gt; write the chart, and Ctrl+C copies the table. In the &lt;i&gt;File&lt;/i&gt; menu, &lt;b&gt;Export image...&lt;/b&gt; writes the model area as PNG or SVG, &lt;b&gt;Copy image&lt;/b&gt; (Ctrl+Shift+C) copies it, &lt;b&gt;Export animation...&lt;/b&gt; writes the animation into a GIF for slides and web pages, and &lt;b&gt;Export to Insight Maker...&lt;/b&gt; writes the model for that tool.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Teclas&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N, Ctrl+O, Ctrl+S&lt;/td&gt;&lt;td&gt;novo, abrir, salvar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+S&lt;/td&gt;&lt;td&gt;salvar como&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;imprimir&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Y&lt;/td&gt;&lt;td&gt;desfazer, refazer&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F5&lt;/td&gt;&lt;td&gt;animar e parar&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab, Shift+Tab&lt;/td&gt;&lt;td&gt;o próximo objeto da área, o anterior&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Setas&lt;/td&gt;&lt;td&gt;movem o objeto selecionado (com Shift, de 10 em 10)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;as propriedades do objeto; com uma ferramenta de variável, coloca uma num lugar livre perto do meio da área&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Tab, Esc&lt;/td&gt;&lt;td&gt;da área do modelo para a barra de ferramentas, e de volta&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Delete&lt;/td&gt;&lt;td&gt;apaga o objeto selecionado&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Page Up, Page Down&lt;/td&gt;&lt;td&gt;sobem e descem o nível da variável selecionada de 0,05 (com Shift, o limiar de uma variável liga-desliga)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;põem o nível no fundo e no topo da escala (com Shift, o limiar)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+mais, Ctrl+menos, Ctrl+0&lt;/td&gt;&lt;td&gt;ampliar, reduzir, tamanho normal&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+F&lt;/td&gt;&lt;td&gt;ajustar à janela&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;este guia&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;sair&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</source>
        <translation>&lt;h3&gt;Keys&lt;/h3&gt;&lt;table cellspacing=&quot;4&quot;&gt;&lt;tr&gt;&lt;td&gt;Ctrl+N, Ctrl+O, Ctrl+S&lt;/td&gt;&lt;td&gt;new, open, save&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+S&lt;/td&gt;&lt;td&gt;save as&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+P&lt;/td&gt;&lt;td&gt;print&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Z, Ctrl+Y&lt;/td&gt;&lt;td&gt;undo, redo&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F5&lt;/td&gt;&lt;td&gt;animate and stop&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Tab, Shift+Tab&lt;/td&gt;&lt;td&gt;the next object on the area, the one before&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Arrows&lt;/td&gt;&lt;td&gt;move the selected object (with Shift, 10 at a time)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Enter&lt;/td&gt;&lt;td&gt;the object&apos;s properties; with a variable tool, places one at a free place near the middle of the area&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Tab, Esc&lt;/td&gt;&lt;td&gt;from the model area to the tool bar, and back&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Delete&lt;/td&gt;&lt;td&gt;deletes the selected object&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Page Up, Page Down&lt;/td&gt;&lt;td&gt;raise and lower the selected variable&apos;s level by 0.05 (with Shift, an on-off variable&apos;s threshold)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Home, End&lt;/td&gt;&lt;td&gt;put the level at the bottom and the top of the scale (with Shift, the threshold)&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+plus, Ctrl+minus, Ctrl+0&lt;/td&gt;&lt;td&gt;zoom in, zoom out, normal size&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Shift+F&lt;/td&gt;&lt;td&gt;fit to window&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;F1&lt;/td&gt;&lt;td&gt;this guide&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;Ctrl+Q&lt;/td&gt;&lt;td&gt;quit&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;</translation>
    </message>
    <message>
        <source>Guia do Causim</source>
        <translation>Causim guide</translation>
    </message>
</context>
<context>
    <name>causim::TfLacos</name>
    <message>
        <source>Laço de reforço</source>
        <translation>Reinforcing loop</translation>
    </message>
    <message>
        <source>Laço de equilíbrio</source>
        <translation>Balancing loop</translation>
    </message>
    <message>
        <source>Laço indeterminado</source>
        <translation>Undetermined loop</translation>
    </message>
    <message>
        <source>Laços</source>
        <translation>Loops</translation>
    </message>
    <message>
        <source>Laços de realimentação</source>
        <translation>Feedback loops</translation>
    </message>
    <message>
        <source>Laço dominante</source>
        <translation>Dominant loop</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>O modelo não tem laços de realimentação.</source>
        <translation>The model has no feedback loops.</translation>
    </message>
    <message>
        <source>Laços de realimentação: %1.</source>
        <translation>Feedback loops: %1.</translation>
    </message>
    <message>
        <source>R: reforço, B: equilíbrio, U: indeterminado</source>
        <translation>R: reinforcing, B: balancing, U: undetermined</translation>
    </message>
    <message>
        <source>R: reforço, B: equilíbrio</source>
        <translation>R: reinforcing, B: balancing</translation>
    </message>
    <message>
        <source>Nada muda agora (valores parados ou no limite de 6); nenhum laço dominou ainda.</source>
        <translation>Nothing changes now (values at rest or at the limit of 6); no loop has dominated yet.</translation>
    </message>
    <message>
        <source>Nenhum laço domina agora.</source>
        <translation>No loop dominates now.</translation>
    </message>
    <message>
        <source>Nada muda agora (valores parados ou no limite de 6); dominou por último %1: %2</source>
        <translation>Nothing changes now (values at rest or at the limit of 6); last dominant %1: %2</translation>
    </message>
    <message>
        <source>Domina agora %1: %2</source>
        <translation>Dominant now %1: %2</translation>
    </message>
</context>
<context>
    <name>causim::TfRelacionamento</name>
    <message>
        <source>Relacionamento</source>
        <translation>Relationship</translation>
    </message>
    <message>
        <source>Tipo de Relacionamento</source>
        <translation>Relationship type</translation>
    </message>
    <message>
        <source>Direção</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Mesma</source>
        <translation>Same</translation>
    </message>
    <message>
        <source>Oposta</source>
        <translation>Opposite</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Acordado</source>
        <translation>Awake</translation>
    </message>
    <message>
        <source>Dormindo</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Efeito</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Fraco</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Forte</source>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>causim::TfResultados</name>
    <message>
        <source>Gráfico dos resultados</source>
        <translation>Results chart</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Guardar execução</source>
        <translation>Keep run</translation>
    </message>
    <message>
        <source>Nome da execução:</source>
        <translation>Name of the run:</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Execuções:</source>
        <translation>Runs:</translation>
    </message>
    <message>
        <source>Tabela com todas</source>
        <translation>Table of all</translation>
    </message>
    <message>
        <source>A tabela mostra todas as execuções, uma após a outra</source>
        <translation>The table shows every run, one after the other</translation>
    </message>
    <message>
        <source>Exportar CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Exportar PNG...</source>
        <translation>Export PNG...</translation>
    </message>
    <message>
        <source>Exportar SVG...</source>
        <translation>Export SVG...</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Arquivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Exportar PNG</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Exportar SVG</source>
        <translation>Export SVG</translation>
    </message>
    <message>
        <source>Imagem SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Execução longa: nos ticks mais antigos guarda-se um a cada %1.</source>
        <translation>Long run: of the oldest ticks, one in every %1 is kept.</translation>
    </message>
    <message>
        <source>Não há execução para guardar.</source>
        <translation>There is no run to keep.</translation>
    </message>
    <message>
        <source>Marque &quot;Desenhar&quot; em alguma variável e anime o modelo.</source>
        <translation>Check &quot;Plot&quot; on some variable and animate the model.</translation>
    </message>
    <message>
        <source>Execução %1</source>
        <translation>Run %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar &quot;%1&quot;.</source>
        <translation>Could not write &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Execução atual</source>
        <translation>Current run</translation>
    </message>
    <message>
        <source>Tabela de valores</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <source>Execuções</source>
        <translation>Runs</translation>
    </message>
    <message>
        <source>Anime o modelo com esta janela aberta para ver que laço domina.</source>
        <translation>Animate the model with this window open to see which loop dominates.</translation>
    </message>
    <message>
        <source>Pontuação relativa</source>
        <translation>Relative score</translation>
    </message>
    <message>
        <source>O modelo não tem laços de realimentação.</source>
        <translation>The model has no feedback loops.</translation>
    </message>
    <message>
        <source>Dominância dos laços</source>
        <translation>Loop dominance</translation>
    </message>
    <message>
        <source>A pontuação relativa de cada laço a cada passo, de -100 % a 100 %</source>
        <translation>Each loop&apos;s relative score at every step, from -100 % to 100 %</translation>
    </message>
    <message>
        <source>Dominância</source>
        <translation>Dominance</translation>
    </message>
    <message>
        <source>%1, em %2: %3.</source>
        <translation>%1, in %2: %3.</translation>
    </message>
</context>
<context>
    <name>causim::TfVariavel</name>
    <message>
        <source>Variável</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo de variável</source>
        <translation>Type of variable</translation>
    </message>
    <message>
        <source>Contínua</source>
        <translation>Continuous</translation>
    </message>
    <message>
        <source>Liga-Desliga</source>
        <translation>On-Off</translation>
    </message>
    <message>
        <source>Faixa de variação</source>
        <translation>Range of values</translation>
    </message>
    <message>
        <source>Valores Positivos</source>
        <translation>Positive values</translation>
    </message>
    <message>
        <source>Qualquer Valor</source>
        <translation>Any value</translation>
    </message>
    <message>
        <source>Ligar</source>
        <translation>Switch on</translation>
    </message>
    <message>
        <source>Para valores acima</source>
        <translation>For values above</translation>
    </message>
    <message>
        <source>Para valores abaixo</source>
        <translation>For values below</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Acordada</source>
        <translation>Awake</translation>
    </message>
    <message>
        <source>Dormindo</source>
        <translation>Asleep</translation>
    </message>
    <message>
        <source>Efeito quando ligada</source>
        <translation>Effect when on</translation>
    </message>
    <message>
        <source>Igual a...</source>
        <translation>Equal to...</translation>
    </message>
    <message>
        <source>Fraco</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>Forte</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Auto-mudança</source>
        <translation>Self-change</translation>
    </message>
    <message>
        <source>Diminui</source>
        <translation>Decreases</translation>
    </message>
    <message>
        <source>Aumenta</source>
        <translation>Increases</translation>
    </message>
    <message>
        <source>Combinar relacionamentos</source>
        <translation>Combine relationships</translation>
    </message>
    <message>
        <source>Soma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Multiplicação</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Média Aritimética</source>
        <translation>Arithmetic mean</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Desenhar</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Preto</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>Vermelho escuro</source>
        <translation>Dark red</translation>
    </message>
    <message>
        <source>Amarelo escuro</source>
        <translation>Dark yellow</translation>
    </message>
    <message>
        <source>Verde escuro</source>
        <translation>Dark green</translation>
    </message>
    <message>
        <source>Ciano escuro</source>
        <translation>Dark cyan</translation>
    </message>
    <message>
        <source>Azul escuro</source>
        <translation>Dark blue</translation>
    </message>
    <message>
        <source>Magenta escuro</source>
        <translation>Dark magenta</translation>
    </message>
    <message>
        <source>Cinza</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Vermelho claro</source>
        <translation>Light red</translation>
    </message>
    <message>
        <source>Amarelo claro</source>
        <translation>Light yellow</translation>
    </message>
    <message>
        <source>Verde claro</source>
        <translation>Light green</translation>
    </message>
    <message>
        <source>Ciano claro</source>
        <translation>Light cyan</translation>
    </message>
    <message>
        <source>Azul claro</source>
        <translation>Light blue</translation>
    </message>
    <message>
        <source>Magenta claro</source>
        <translation>Light magenta</translation>
    </message>
</context>
<context>
    <name>causim::TfVelocidade</name>
    <message>
        <source>Velocidade</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Velocidade da Animação</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>causim::TfrmSobre</name>
    <message>
        <source>Equipe causim</source>
        <translation>The causim team</translation>
    </message>
    <message>
        <source>versão 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Concepção e Modelagem:</source>
        <translation>Concept and modeling:</translation>
    </message>
    <message>
        <source>Implementação:</source>
        <translation>Implementation:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
