// Renders the operator's guide (docs/guide.html) into "Rankery.PDF".
//
//   makeguide <guide.html> <pictures folder> <Rankery.PDF> <version> <copyright>
//
// The guide shows the program's own button pictures: every PNG of the
// pictures folder is offered to the document as "pictures/<name>.png", and a
// picture the guide names but the folder lacks stops the build, so the guide
// never prints an empty frame where a picture should be.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

const char *const StyleSheet = R"(
body { color: #1e2430; }
h1 { font-size: 26pt; color: #1f4e99; margin-top: 0px; margin-bottom: 2px; }
h2 { font-size: 14pt; color: #1f4e99; margin-top: 16px; margin-bottom: 6px; }
p { margin-top: 3px; margin-bottom: 6px; }
li { margin-bottom: 3px; }
p.subtitle { font-size: 11pt; color: #55606e; }
p.note { background-color: #fff4cc; color: #4d3d00; }
p.footer { font-size: 8pt; color: #707780; margin-top: 24px; }
table.grid { border-collapse: collapse; border-color: #98a6bd; border-style: solid; margin-top: 4px; margin-bottom: 8px; }
table.grid th { background-color: #dde6f4; font-weight: bold; text-align: left; border-color: #98a6bd; border-style: solid; }
table.grid td { border-color: #c3cddd; border-style: solid; }
tt { font-family: "DejaVu Sans Mono"; }
)";

int Fail(const QString &message)
{
    std::fprintf(stderr, "makeguide: %s\n", qPrintable(message));
    return 1;
}

QString HtmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Every picture the document refers to, so that a missing one can be named.
QStringList ImagesOf(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().isImageFormat())
                names << fragment.charFormat().toImageFormat().name();
        }
    }
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    // Laying out text needs a platform; the build machine has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return Fail(QStringLiteral(
            "usage: makeguide <guide.html> <pictures folder> <Rankery.PDF> <version> <copyright>"));
    const QString &sourcePath = args.at(1);
    const QDir pictures(args.at(2));
    const QString &outputPath = args.at(3);

    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    QString html = QString::fromUtf8(source.readAll());
    html.replace(QStringLiteral("{{VERSION}}"), HtmlEscaped(args.at(4)));
    html.replace(QStringLiteral("{{COPYRIGHT}}"), HtmlEscaped(args.at(5)));
    if (html.contains(QStringLiteral("{{")))
        return Fail(QStringLiteral("%1 holds a placeholder that is not filled in").arg(sourcePath));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    // Without ligatures, so that "fi" and "ff" stay two letters for searching
    // and copying from the PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(QString::fromLatin1(StyleSheet));
    const QStringList files = pictures.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (const QString &file : files) {
        const QImage image(pictures.filePath(file));
        if (image.isNull())
            return Fail(QStringLiteral("cannot read picture %1").arg(pictures.filePath(file)));
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pictures/") + file),
                             image);
    }
    document.setHtml(html);

    const QStringList images = ImagesOf(document);
    for (const QString &name : images) {
        if (!document.resource(QTextDocument::ImageResource, QUrl(name)).isValid())
            return Fail(QStringLiteral("the guide shows %1, which is not among the pictures in %2")
                            .arg(name, pictures.path()));
    }

    QPdfWriter writer(outputPath);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Rankery Operator's Guide"));
    writer.setCreator(QStringLiteral("Rankery %1").arg(args.at(4)));
    // An unpaginated document prints with margins of 2 cm and page numbers.
    document.print(&writer);
    if (!QFile::exists(outputPath) || QFile(outputPath).size() == 0)
        return Fail(QStringLiteral("cannot write %1").arg(outputPath));
    return 0;
}
