<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>ExtregMain</name>
    <message>
        <source>Uso: extreg [--lang pt|en]
Pede confirmação numa janela e registra, para o usuário atual, o tipo de arquivo
.csm dos modelos, de modo que abrir um modelo na área de trabalho inicie o Causim.

  --lang pt|en  idioma da janela e das mensagens: português ou inglês
  --help        mostra esta ajuda e sai, sem abrir a janela
</source>
        <translation>Usage: extreg [--lang pt|en]
Asks for confirmation in a window and registers, for the current user, the .csm
file type of the models, so that opening a model on the desktop starts Causim.

  --lang pt|en  language of the window and the messages: Portuguese or English
  --help        shows this help and exits, without opening the window
</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>O tipo de arquivo %1 foi registrado: abrir um modelo na área de trabalho inicia %2.</source>
        <translation>The %1 file type is registered: opening a model on the desktop starts %2.</translation>
    </message>
    <message>
        <source>Gravado em:</source>
        <translation>Written to:</translation>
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
    <name>ProgramLocation</name>
    <message>
        <source>O programa Causim não foi encontrado em %1. Instale-o ou construa-o antes de registrar o tipo de arquivo.</source>
        <translation>The Causim program was not found at %1. Install or build it before registering the file type.</translation>
    </message>
    <message>
        <source> nem em </source>
        <translation> or at </translation>
    </message>
    <message>
        <source>O caminho de extreg (%1) não está em UTF-8, e a área de trabalho só nomeia programas em UTF-8: construa-o numa pasta de nome em UTF-8.</source>
        <translation>The path of extreg (%1) is not UTF-8, and the desktop only names programs in UTF-8: build it in a folder whose name is UTF-8.</translation>
    </message>
</context>
<context>
    <name>WindowsRegistry</name>
    <message>
        <source>erro %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o valor de HKEY_CLASSES_ROOT\%1: %2</source>
        <translation>Could not write the value of HKEY_CLASSES_ROOT\%1: %2</translation>
    </message>
</context>
<context>
    <name>XdgAssociation</name>
    <message>
        <source>%1 não é uma pasta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>a pasta %1 não pode ser criada</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1: %2</source>
        <translation>Could not write %1: %2</translation>
    </message>
    <message>
        <source>não é um arquivo comum</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>o arquivo existente tem mais de %1 MB</source>
        <translation>the existing file has more than %1 MB</translation>
    </message>
    <message>
        <source>o arquivo existente não pode ser lido: %1</source>
        <translation>the existing file cannot be read: %1</translation>
    </message>
    <message>
        <source>O caminho %1 não pode ser aberto por todos os programas da área de trabalho, e o atalho %2 que os deixaria abri-lo não pôde ser criado: %3</source>
        <translation>The path %1 cannot be opened by every program of the desktop, and the link %2 that would let them open it could not be made: %3</translation>
    </message>
    <message>
        <source>a pasta não pode ser criada</source>
        <translation>the folder cannot be made</translation>
    </message>
    <message>
        <source>já existe ali um arquivo que não é um atalho; mova-o ou apague-o</source>
        <translation>a file that is not a link is already there; move it or delete it</translation>
    </message>
    <message>
        <source>o atalho antigo não pode ser apagado</source>
        <translation>the old link cannot be deleted</translation>
    </message>
    <message>
        <source>o atalho não pode ser criado</source>
        <translation>the link cannot be made</translation>
    </message>
</context>
<context>
    <name>extreg::TfConfirma</name>
    <message>
        <source>Confirme:</source>
        <translation>Confirm:</translation>
    </message>
    <message>
        <source>Confirme a instalação do Causim</source>
        <translation>Confirm the installation of Causim</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
