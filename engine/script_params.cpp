/*
 * Turns a script's header into a TScryptParams, reading Crypt first because it decides whether the
 * three text values get unscrambled, while Commands is read as a plain number either way.
 */
#include "script_params.h"

#include "scramble.h"

namespace vireth::engine {
namespace {

const char *const kAnyCode = "EVERYTHING";

} // namespace

QByteArray upperLatin(QByteArrayView text)
{
    QByteArray result(text.data(), text.size());
    for (char &c : result)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return result;
}

TScryptParams readScriptParams(const IniFile &script)
{
    TScryptParams params;
    params.Crypt = script.readString("Tools", "Crypt") == "1";
    if (params.Crypt) {
        params.OldVersion = scramble::unscrambleValue(script.readString("DataBase", "OldVersion"));
        params.NewVersion = scramble::unscrambleValue(script.readString("DataBase", "NewVersion"));
        params.Code = upperLatin(scramble::unscrambleValue(script.readString("DataBase", "Code")));
        // The default goes in only after unscrambling, since unscrambling the plain word would
        // garble it. Unscrambling keeps the length, so an empty Code arrives here still empty.
        if (params.Code.isEmpty())
            params.Code = kAnyCode;
    } else {
        params.OldVersion = script.readString("DataBase", "OldVersion");
        params.NewVersion = script.readString("DataBase", "NewVersion");
        params.Code = upperLatin(script.readString("DataBase", "Code", kAnyCode));
    }
    params.Commands = script.readInteger("DataBase", "Commands", 0);
    return params;
}

} // namespace vireth::engine
