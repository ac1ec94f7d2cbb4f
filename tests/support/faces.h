#pragma once
// The sans-serif faces this machine has among those a desktop commonly
// ships, so that a test of what fits can measure under each of them.
#include <QFontDatabase>
#include <QStringList>

namespace quorvel::test {

inline QStringList SansFaces() {
    QStringList faces;
    for (const char* face : {"DejaVu Sans", "Liberation Sans", "FreeSans", "Nimbus Sans", "Arial"}) {
        const QString family = QString::fromLatin1(face);
        if (QFontDatabase::hasFamily(family)) faces.append(family);
    }
    return faces;
}

}  // namespace quorvel::test
