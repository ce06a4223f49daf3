package hosttest;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.function.BiConsumer;

/** What the library has called. */
public final class Calls {
    /** "method[argument, argument]", without the log. */
    static final List<String> made = new ArrayList<>();
    static final List<String> logLines = new ArrayList<>();
    /** Runs inside each call, with its method and arguments. */
    static BiConsumer<String, Object[]> during = (method, arguments) -> {};

    /** Writes the calling method down. */
    public static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        if (method.equals("log"))
            logLines.add((String) arguments[0]);
        else
            made.add(method + Arrays.toString(arguments));
        during.accept(method, arguments);
    }

    static List<String> take() {
        List<String> taken = List.copyOf(made);
        made.clear();
        logLines.clear();
        return taken;
    }
}
