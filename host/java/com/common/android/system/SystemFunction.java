package com.common.android.system;

import java.io.File;
import java.io.IOException;
import java.net.NetworkInterface;
import java.net.SocketException;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.Collections;
import velmira.host.Addresses;
import velmira.host.Desktop;

/** The system services of a desktop: alerts, facts about the machine, storage, rating and mail. */
public final class SystemFunction {
    private final File content;
    private final File ratedMark;
    private final String storage;

    public SystemFunction(File content, File data, String storage) {
        this.content = content;
        this.ratedMark = new File(data, "rated");
        this.storage = storage;
    }

    public void register() {
        nativeInit();
    }

    public void unregister() {
        nativeDestroy();
    }

    public void popAlertDialog(String message) {
        Desktop.alert(message);
    }

    public void makeToast(String message) {
        Desktop.alert(message);
    }

    public String getSdCardPath() {
        try {
            Files.createDirectories(Path.of(storage));
        } catch (IOException | InvalidPathException e) {
            Desktop.log("cannot make " + storage + ": " + e);
        }
        return storage;
    }

    public boolean checkNetworkAvailable() {
        try {
            for (NetworkInterface link : Collections.list(NetworkInterface.getNetworkInterfaces())) {
                if (link.isUp() && !link.isLoopback()) {
                    return true;
                }
            }
        } catch (SocketException e) {
            Desktop.log("cannot list the network's interfaces: " + e);
        }
        return false;
    }

    public boolean isTablet() {
        return true;
    }

    public float densityScale() {
        return 1;
    }

    /** A desktop's picture viewers find a new file by themselves. */
    public void refreshDCIM(String path) {
        Desktop.log("photo: " + path);
    }

    public int listAssetFiles(String folder) {
        String[] names = new File(content, folder).list();
        return names == null ? 0 : names.length;
    }

    public void rateUs() throws IOException {
        if (Addresses.RATE.open()) {
            ratedMark.createNewFile();
        } else {
            Desktop.alert("Thank you! Ratings are not open yet.");
        }
    }

    public boolean isRate() {
        return ratedMark.exists();
    }

    public void sendMailByIntent(String subject, String body) {
        Desktop.openUrl(mailTo(subject, body));
    }

    /** A mail link cannot carry a file, so the text says where the picture is. */
    public void sendEmailAndFilePic(String subject, String body, String picturePath) {
        Desktop.openUrl(mailTo(subject, body + "\n\n" + picturePath));
    }

    public void endSession() {
        Desktop.debug("the session has ended");
    }

    private static String mailTo(String subject, String body) {
        return "mailto:?subject=" + encode(subject) + "&body=" + encode(body);
    }

    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private native void nativeInit();

    private native void nativeDestroy();
}
