// One save or clean-up of the storage floor, as the program makes it, for
// tests that stop or fail the process at each of its system calls. The save
// runs between two marks a trace can find: access() calls on the paths
// "/huedora-save-begins" and "/huedora-save-ends".
// usage: save_driver clr|ini|open|start FILE
//   clr    writes a colour file of the design lines and sixteen slot lines
//   ini    writes the settings a close writes
//   open   reads a colour file (and cleans its folder)
//   start  cleans the settings file's folder, as a start does
// Prints "saved" or the error's message; exit status 0, or 1 on an error.
#include "core/errors.h"
#include "storage/ColorFile.h"
#include "storage/CustomColors.h"
#include "storage/PrivateProfile.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include <unistd.h>

using namespace huedora;

namespace {

void mark(const char *path)
{
    // Fails, and is seen in a trace.
    if (::access(path, F_OK) == 0)
        std::fputs("a mark exists\n", stderr);
}

void save(const char *kind, const QString &path)
{
    if (std::strcmp(kind, "clr") == 0) {
        QStringList lines = DesignColorList();
        for (char slot = 'A'; slot <= 'P'; ++slot)
            lines << QStringLiteral("Color%1=FFFFFFFF").arg(QChar(slot));
        WriteColorFile(path, lines);
        return;
    }
    PrivateProfile::Batch batch;
    for (const char *key : {"BGCOLOR", "TEXT", "LINK", "VLINK"})
        batch.writeString(u"Colors", QString::fromLatin1(key), u"123456");
    batch.writeBool(u"Options", u"Hints", true);
    batch.writeBool(u"Options", u"ToolBar", false);
    batch.writeBool(u"Options", u"SaveSettings", true);
    batch.writeInt(u"General", u"X", 203);
    batch.writeInt(u"General", u"Y", 135);
    PrivateProfile(path).write(batch);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (std::strcmp(argv[1], "open") == 0) {
            std::printf("%lld lines\n", static_cast<long long>(ReadColorFile(path).size()));
            return 0;
        }
        if (std::strcmp(argv[1], "start") == 0) {
            PrivateProfile(path).removeSaveLeftovers();
            return 0;
        }
        mark("/huedora-save-begins");
        save(argv[1], path);
        mark("/huedora-save-ends");
    } catch (const Error &e) {
        std::printf("%s\n", e.message().c_str());
        return 1;
    }
    std::printf("saved\n");
    return 0;
}
