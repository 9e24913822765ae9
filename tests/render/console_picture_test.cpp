// Console runs with no X server: the interpreter makes its 3D pictures for
// --screenshot through a surfaceless OpenGL context, and says so plainly
// when it cannot make one.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Status stays -1 unless the child ends in time, so a program that could not be written or a run
// that hangs fails the tests' check for 0. Picture is null when no readable image was saved.
struct Console_Run {
    QImage Picture;
    QString Errors;
    QString Output;
    int Status = -1;
};

// An empty viewer removes KESTRILON_3D_VIEWER from the child's environment, so a value set in the
// shell running the tests cannot change the result. The image is loaded before the return, because
// the temporary folder goes away with this function.
Console_Run Run_With_Screenshot(const QString& viewer) {
    Console_Run result;
    QTemporaryDir folder;
    const QString program = folder.filePath("scene.bas");
    const QString picture = folder.filePath("scene.png");
    QFile file(program);
    if (!file.open(QIODevice::WriteOnly)) return result;
    file.write("SCENE3D 1\n3D_CUBE 1, 1\n3D_COLOR 1, 255, 0, 0\nLIGHT_POSITION 0, 0, -10\n"
               "3D_Y_ROTATE 1, 30\nPRINT O3D_Y_ROTATE(1); \" \"; NUMBER_3D_OBJECTS\nEND\n");
    // Closing writes the buffered text to disk; the child opens the same file by name.
    file.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both display variables go, since the tests may themselves run under an X or Wayland server
    // that the child would otherwise inherit.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (viewer.isEmpty())
        environment.remove("KESTRILON_3D_VIEWER");
    else
        environment.insert("KESTRILON_3D_VIEWER", viewer);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KESTRILON_BINARY_DIR "/kestrilon"),
                  {"--console", "--screenshot", picture, program});
    if (!process.waitForFinished(60000)) return result;
    result.Status = process.exitCode();
    result.Output = QString::fromUtf8(process.readAllStandardOutput());
    result.Errors = QString::fromUtf8(process.readAllStandardError());
    result.Picture = QImage(picture);
    return result;
}

} // namespace

TEST(Console_Pictures, ASurfacelessContextDrawsTheScene) {
    const Console_Run run = Run_With_Screenshot(QString());
    EXPECT_EQ(run.Status, 0);
    // The angle 30 is read back after 3D_Y_ROTATE, then come a space and the count of one object.
    EXPECT_EQ(run.Output, "30 1\n");
    EXPECT_EQ(run.Errors, "");
    ASSERT_FALSE(run.Picture.isNull());
    const QColor centre = run.Picture.pixelColor(100, 100);
    EXPECT_GT(centre.red(), 180) << centre.name().toStdString();
    EXPECT_LT(centre.green(), 90) << centre.name().toStdString();
}

TEST(Console_Pictures, WithoutOpenGLTheRunSaysNoPictureWasMade) {
    const Console_Run run = Run_With_Screenshot("none");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Output, "30 1\n");
    // A lack of OpenGL costs only the 3D view: the exit status and the printed text match the run
    // with a picture, and a white image is still saved.
    EXPECT_EQ(run.Errors, "kestrilon: no 3D picture could be made: OpenGL is not available on the offscreen platform\n");
    ASSERT_FALSE(run.Picture.isNull());
    EXPECT_EQ(run.Picture.pixelColor(100, 100), QColor(Qt::white));
}
