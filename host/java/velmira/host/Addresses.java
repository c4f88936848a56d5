package velmira.host;

import java.io.File;
import java.io.FileReader;
import java.io.IOException;
import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.util.Properties;

/** The addresses that a publisher may set in host.properties. Unless one is set, nothing leaves the machine. */
public enum Addresses {
    RATE("rate"),
    MORE_GAMES("moreGames"),
    FEED("feed"),
    NEWS("news"),
    PRIVACY("privacy");

    private static final String FILE_NAME = "host.properties";
    private static final Properties SETTINGS = new Properties();

    private final String key;

    Addresses(String key) {
        this.key = key;
    }

    /** Empty when it is not set. */
    public String get() {
        return SETTINGS.getProperty(key, "").strip();
    }

    /** Opens it in the browser, if it is set, and says whether it is. */
    public boolean open() {
        String address = get();
        if (address.isEmpty()) {
            Desktop.debug("no address is set for " + key);
            return false;
        }
        Desktop.openUrl(address);
        return true;
    }

    public static String getMoreGameUrl() {
        return FEED.get();
    }

    public static void openPrivacyPolicy() {
        PRIVACY.open();
    }

    static void load(File data, File content) {
        SETTINGS.setProperty(PRIVACY.key, new File(content, "privacy.html").toURI().toASCIIString());
        File file = new File(data, FILE_NAME);
        if (!file.exists()) {
            return;
        }
        try (Reader reader = new FileReader(file, StandardCharsets.UTF_8)) {
            SETTINGS.load(reader);
        } catch (IOException | IllegalArgumentException e) {
            System.err.println("cannot read " + file + ": " + e.getMessage());
        }
    }
}
