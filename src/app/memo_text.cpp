/*
 * Converts between Qt's UTF-16 strings and the engine's UTF-32 text, one element per code point,
 * and reads the memo block by block so its lines reach the engine joined by "\r\n"; withNewlines
 * turns engine text back into "\n" lines.
 */
#include "memo_text.hpp"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace tarvolin::app {

std::u32string toEngineText(const QString& text) {
    return text.toStdU32String();
}

QString fromEngineText(std::u32string_view text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string memoTextForEngine(const QPlainTextEdit& memo) {
    std::u32string text;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        if (block != memo.document()->begin()) {
            text += U"\r\n";
        }
        text += toEngineText(block.text());
    }
    return text;
}

QString withNewlines(std::u32string_view text) {
    QString result = fromEngineText(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return result;
}

} // namespace tarvolin::app
