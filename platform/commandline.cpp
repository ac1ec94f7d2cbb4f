/*
 * Turns the program's arguments into text and back into bytes. On Windows both list functions
 * ignore argc and argv and share one wide-character reader; elsewhere they differ only in how they
 * decode argv. ArgumentBytes undoes the decoding of ByteArguments, so it takes strings from that
 * list.
 */
#include "platform/commandline.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

namespace quorvel {

namespace {

#ifdef _WIN32
QStringList WideArguments() {
    QStringList arguments;
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (words == nullptr) return arguments;
    // Each word is copied, since the block that holds them is freed below.
    for (int i = 0; i < count; ++i) arguments.append(QString::fromWCharArray(words[i]));
    ::LocalFree(words);
    return arguments;
}
#endif

}  // namespace

QStringList CommandLineArguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return WideArguments();
#else
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
#endif
}

QStringList ByteArguments(int argc, char** argv) {
#ifdef _WIN32
    (void)argc;
    (void)argv;
    return WideArguments();
#else
    // Latin-1 maps each byte to one character and back, unchanged.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLatin1(argv[i]));
    return arguments;
#endif
}

std::string ArgumentBytes(const QString& argument) {
#ifdef _WIN32
    return argument.toUtf8().toStdString();
#else
    // A character above U+00FF has no Latin-1 byte and would not survive this.
    return argument.toLatin1().toStdString();
#endif
}

}  // namespace quorvel
