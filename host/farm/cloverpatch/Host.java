package farm.cloverpatch;

import java.io.IOException;
import java.nio.charset.Charset;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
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
              --verbose    print a line for each call to the host and to its stand-ins for ads and analytics
              --ads        act as if an ad SDK were live: room for a banner, an icon frame, colours behind videos
              --help       show this text
            The mouse or a touch screen is the finger. Escape is the back key.""";

    private static int width = 1136;
    private static int height = 640;
    private static boolean sized;
    private static boolean fullScreen;
    private static byte[] data = {};  // none: the library takes the default
    private static boolean verbose;
    static boolean ads;

    private Host() {}

    public static void main(String[] arguments) {
        parse(arguments, bytesOf(arguments));
        String assets = System.getProperty("cloverpatch.assets", "assets");
        if (!Files.isDirectory(Path.of(assets))) fail("there is no asset folder " + assets);
        try {
            System.loadLibrary("cloverpatch");
        } catch (UnsatisfiedLinkError error) {
            fail("cannot load the game: " + error.getMessage());
        }
        if (ads) RewardedVideo.load();
        String error = run(width, height, fullScreen, assets.getBytes(platformCharset()), data);
        if (error != null) fail(error);
    }

    /** Options by their names; a folder by its bytes, as the file system knows it. */
    private static void parse(String[] arguments, byte[][] bytes) {
        for (int i = 0; i < arguments.length; i++) {
            switch (arguments[i]) {
                case "--size" -> parseSize(arguments[valueAt(arguments, ++i)]);
                case "--fullscreen" -> fullScreen = true;
                case "--data" -> data = bytes[valueAt(arguments, ++i)];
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

    /** Answers the index, once there is a value there. */
    private static int valueAt(String[] arguments, int index) {
        if (index == arguments.length || arguments[index].isEmpty()) fail(arguments[index - 1] + " needs a value");
        return index;
    }

    private static void parseSize(String text) {
        Matcher size = Pattern.compile("(\\d{1,4})x(\\d{1,4})").matcher(text);
        width = size.matches() ? Integer.parseInt(size.group(1)) : 0;
        height = size.matches() ? Integer.parseInt(size.group(2)) : 0;
        if (Math.min(width, height) < 16 || Math.max(width, height) > 8192)
            fail("--size needs WIDTHxHEIGHT, each from 16 to 8192, not " + text);
        sized = true;
    }

    /** The one that the launcher decoded the arguments by. */
    private static Charset platformCharset() {
        String name = System.getProperty("sun.jnu.encoding", "");
        return Charset.isSupported(name) ? Charset.forName(name) : Charset.defaultCharset();
    }

    /**
     * The arguments' bytes as they were given. The launcher decodes them by the locale, which cannot hold every name
     * that a folder may have (under C or POSIX, no letter beyond ASCII), so they are read from the process's own
     * command line where it shows them, and only where it holds these very arguments at its end.
     */
    private static byte[][] bytesOf(String[] arguments) {
        Charset charset = platformCharset();
        byte[][] encoded = Arrays.stream(arguments).map(argument -> argument.getBytes(charset)).toArray(byte[][]::new);
        List<byte[]> line = new ArrayList<>();
        try {
            byte[] all = Files.readAllBytes(Path.of("/proc/self/cmdline"));
            for (int start = 0, end = 0; start < all.length; start = ++end) {
                while (end < all.length && all[end] != 0) end++;
                line.add(Arrays.copyOfRange(all, start, end));
            }
        } catch (IOException | RuntimeException error) {
            return encoded;
        }
        if (line.size() < arguments.length) return encoded;
        byte[][] given = line.subList(line.size() - arguments.length, line.size()).toArray(byte[][]::new);
        for (int i = 0; i < arguments.length; i++)
            if (!new String(given[i], charset).equals(arguments[i])) return encoded;
        return given;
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
     * null, or what kept it from starting. The folders are paths' bytes; with no data folder, it takes the user's.
     */
    private static native String run(int width, int height, boolean fullScreen, byte[] assetFolder, byte[] dataFolder);
    /** Only from within a call by the library. */
    private static native boolean confirm(String question);
    private static native void quit();
    static native void soundOn();
    static native void soundOff();
}
