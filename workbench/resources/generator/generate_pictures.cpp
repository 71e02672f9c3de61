// Draws the named pictures into PNG files: generate_pictures <folder> <name>...
// Each name becomes <folder>/<name>.png; an unknown name is an error.
#include "picture_catalogue.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>

using namespace vireth::pictures;

// Exits with 2 on wrong usage and with 1 at the first picture that cannot be made, leaving earlier
// files in place and later names untried. A folder without names draws nothing and gives 0.
int main(int argc, char *argv[])
{
    // Some pictures draw text, and fonts need a QGuiApplication to exist.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: generate_pictures <folder> <name>...\n", stderr);
        return 2;
    }
    QHash<QString, PictureEntry> catalogue;
    for (const auto &entries : {ToolbarPictures(), GlyphPictures(), LogoPictures()})
        for (const PictureEntry &entry : entries)
            catalogue.insert(QString::fromLatin1(entry.name), entry);

    const QDir folder(args.at(1));
    for (const QString &name : args.mid(2)) {
        const auto found = catalogue.constFind(name);
        const QString file = folder.filePath(name + QStringLiteral(".png"));
        // The end test must come first, as `found` may not be dereferenced there.
        if (found == catalogue.constEnd() || !found->draw().save(file, "PNG")) {
            std::fprintf(stderr, "cannot make picture %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
