/*
 * Converts through UTF-8: Windows-1252 text becomes a QString via Cp1252ParaUtf8 and comes back
 * via Utf8ParaCp1252, while paths use Qt's local file-name encoding instead.
 */
#include "ui/texto_qt.h"

#include <QFile>

#include "base/cp1252.h"

namespace quivelar {

QString QStringDeCp1252(std::string_view cp1252) {
    return QString::fromStdString(Cp1252ParaUtf8(cp1252));
}

std::string Cp1252DeQString(const QString& texto) {
    return Utf8ParaCp1252(texto.toStdString());
}

QString QStringDeCaminho(const std::filesystem::path& caminho) {
    return QFile::decodeName(caminho.c_str());
}

std::filesystem::path CaminhoDeQString(const QString& caminho) {
    return std::filesystem::path(QFile::encodeName(caminho).toStdString());
}

} // namespace quivelar
