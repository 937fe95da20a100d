#include "system/FontPreload.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include <dlfcn.h>

// The font configuration is loaded while the toolkit starts, as the game does it: the toolkit
// comes up alongside, finds the configuration loaded and measures text with it.
class TestFontPreload : public QObject
{
    Q_OBJECT

public:
    explicit TestFontPreload(FontPreload& preload)
        : m_preload(preload)
    {
    }

private slots:
    void theToolkitFindsTheConfigurationLoaded()
    {
        m_preload.wait();
        m_preload.wait();  // a second wait returns at once
        void* fontconfig = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
        QVERIFY(fontconfig);
        using Current = void* (*)();
        const auto current = reinterpret_cast<Current>(dlsym(fontconfig, "FcConfigGetCurrent"));
        QVERIFY(current);
        QVERIFY(current());
        dlclose(fontconfig);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QVERIFY(QFontMetricsF(QFont(QStringLiteral("Comic Sans MS"))).horizontalAdvance(QStringLiteral("Vantaro")) > 0);
    }

private:
    FontPreload& m_preload;
};

int main(int argc, char* argv[])
{
    FontPreload preload;
    QGuiApplication app(argc, argv);
    TestFontPreload test(preload);
    return QTest::qExec(&test, argc, argv);
}

#include "test_font_preload.moc"
