package farm.cloverpatch;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.Collectors;

/** Loads the game's library and runs it in a window, as an Android activity would. */
public final class Host {
    private static final String USAGE = """
            usage: ./play [options]
              --size WxH   the window's size in pixels (default 1136x640)
              --fullscreen fill the screen, at its own shape, as on a tablet (outside 4:3 to 64:27, between black bars)
              --data DIR   where progress and paintings are kept (default: cloverpatch-farm in your data folder)
              --verbose    print a line for each call to the host, the ad SDK and analytics
              --ads        act as if an ad SDK were live: room for a banner, an icon frame, colours behind videos
              --help       show this text
            The mouse or a touch screen is the finger. Escape is the back key.""";

    private static int width = 1136;
    private static int height = 640;
    private static boolean sized;
    private static boolean fullScreen;
    private static String data = defaultDataFolder();
    private static boolean verbose;
    static boolean ads;

    private Host() {}

    public static void main(String[] arguments) {
        parse(arguments);
        String assets = System.getProperty("cloverpatch.assets", "assets");
        if (!Files.isDirectory(Path.of(assets))) fail("there is no asset folder " + assets);
        try {
            System.loadLibrary("cloverpatch");
        } catch (UnsatisfiedLinkError error) {
            fail("cannot load the game: " + error.getMessage());
        }
        if (ads) RewardedVideo.load();
        String error = run(width, height, fullScreen, assets, data);
        if (error != null) fail(error);
    }

    private static void parse(String[] arguments) {
        for (int i = 0; i < arguments.length; i++) {
            switch (arguments[i]) {
                case "--size" -> parseSize(valueAt(arguments, ++i));
                case "--fullscreen" -> fullScreen = true;
                case "--data" -> data = valueAt(arguments, ++i);
                case "--verbose" -> verbose = true;
                case "--ads" -> ads = true;
                case "--help" -> {
                    System.out.println(USAGE);
                    System.exit(0);
                }
                default -> fail("unknown option " + arguments[i] + "; --help lists the options");
            }
        }
        if (sized && fullScreen) fail("--size is for a window, and --fullscreen takes the screen's own size");
    }

    private static String valueAt(String[] arguments, int index) {
        if (index == arguments.length || arguments[index].isEmpty()) fail(arguments[index - 1] + " needs a value");
        return arguments[index];
    }

    private static void parseSize(String text) {
        Matcher size = Pattern.compile("(\\d{1,4})x(\\d{1,4})").matcher(text);
        width = size.matches() ? Integer.parseInt(size.group(1)) : 0;
        height = size.matches() ? Integer.parseInt(size.group(2)) : 0;
        if (Math.min(width, height) < 16 || Math.max(width, height) > 8192)
            fail("--size needs WIDTHxHEIGHT, each from 16 to 8192, not " + text);
        sized = true;
    }

    private static String defaultDataFolder() {
        String base = System.getenv().getOrDefault("XDG_DATA_HOME", "");
        String home = System.getenv().getOrDefault("HOME", System.getProperty("user.home"));
        return (base.startsWith("/") ? base : home + "/.local/share") + "/cloverpatch-farm";
    }

    private static void fail(String message) {
        System.err.println("cloverpatch: " + message);
        System.exit(1);
    }

    static void trace(String call, Object... arguments) {
        if (!verbose) return;
        System.out.println(Arrays.stream(arguments).map(each -> " " + each).collect(Collectors.joining("", call, "")));
        System.out.flush();
    }

    // Called by the library.

    static void debugLog(String tag, String text) { trace("debugLog", tag, text); }
    static void Review_Popup() { trace("Review_Popup"); }
    static void AppOpenMethod() { trace("AppOpenMethod"); }
    static void showVideoSponsorAdsMethod() { trace("showVideoSponsorAdsMethod"); }

    static boolean NetworkisConnected() {
        trace("NetworkisConnected");
        return ads;
    }

    static void AlertDialougeBox(int kind) {
        trace("AlertDialougeBox", kind);
        if (confirm("Do you want to leave the farm?")) quit();
    }

    // In the library.

    /**
     * Plays on the calling thread until the game ends, in a window of the given size or on the whole screen. Answers
     * null, or what kept it from starting.
     */
    private static native String run(int width, int height, boolean fullScreen, String assetFolder, String dataFolder);
    /** Only from within a call by the library. */
    private static native boolean confirm(String question);
    private static native void quit();
    static native void soundOn();
    static native void soundOff();
}
