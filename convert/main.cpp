/*
 * Hands the arguments after the program name to runConvert, with a stdio console.
 */
#include "convert_runner.h"
#include "stdio_console.h"

int main(int argc, char *argv[])
{
    QList<QByteArray> parameters;
    for (int i = 1; i < argc; ++i)
        parameters.append(argv[i]);
    vireth::console::StdioConsole io;
    return vireth::convert::runConvert(parameters, io);
}
