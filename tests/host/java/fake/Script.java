package fake;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** Writes down the calls that the fake host gets, and holds the answers that a test has laid out for it. */
public final class Script {
    private static final List<String> CALLS = new ArrayList<>();
    private static final Map<String, String> ANSWERS = new HashMap<>();
    private static final List<WeakReference<Object>> SHARED = new ArrayList<>();

    private Script() {}

    /** Gives the method's answer as a text, or null; the answer "throw" throws. */
    public static String call(String method, Object... arguments) {
        List<Object> shown = new ArrayList<>();
        for (Object argument : arguments) {
            boolean isMap = argument instanceof Map;
            if (isMap || argument instanceof String) {
                share(argument);
            }
            shown.add(isMap ? new TreeMap<>((Map<?, ?>) argument) : argument);
        }
        CALLS.add(method + shown);
        String answer = ANSWERS.get(method);
        if ("throw".equals(answer)) {
            throw share(new IllegalStateException("as told"));
        }
        return answer == null ? null : share(new String(answer));
    }

    /** Splits an answer at its commas; "null" is a null element. */
    static ArrayList<String> toList(String answer) {
        if (answer == null) {
            return null;
        }
        ArrayList<String> list = new ArrayList<>(Arrays.asList(answer.split(",", -1)));
        list.replaceAll(element -> element.equals("null") ? null : share(new String(element)));
        return share(list);
    }

    /** Notes an object that native code gets a reference to. */
    static <T> T share(T object) {
        SHARED.add(new WeakReference<>(object));
        return object;
    }

    static void answer(String method, String answer) {
        ANSWERS.put(method, answer);
    }

    static ArrayList<String> takeCalls() {
        ArrayList<String> calls = new ArrayList<>(CALLS);
        CALLS.clear();
        return calls;
    }

    /** How many of the shared objects are still held, which only native code can be doing. */
    static int countHeld() {
        System.gc();
        SHARED.removeIf(reference -> reference.get() == null);
        return SHARED.size();
    }
}
