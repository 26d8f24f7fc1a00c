<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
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
        <source>Não foi possível gravar o valor de &quot;%1&quot; em %2: %3</source>
        <translation>Could not write the value of &quot;%1&quot; to %2: %3</translation>
    </message>
    <message>
        <source>o arquivo existente não pode ser lido</source>
        <translation>the existing file cannot be read</translation>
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
