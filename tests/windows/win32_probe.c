/* What the Windows checks ask of Windows itself, run under Wine beside the
 * program in the same prefix:
 *   win32_probe.exe dialog-text TITLE   prints the text of the dialog box
 *                                       captioned TITLE (a message box: its
 *                                       static controls' text, in UTF-8);
 *                                       status 1 when there is none
 *   win32_probe.exe run COMMAND_LINE    starts COMMAND_LINE as Windows
 *                                       starts a command line it is handed
 *                                       (CreateProcess), waits for it to
 *                                       end, and ends with its status
 * Built with -municode by the checks' scripts. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

static void print_utf8(const wchar_t* text)
{
    char bytes[4096];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (size > 1) {
        fwrite(bytes, 1, (size_t)(size - 1), stdout);
        fputc('\n', stdout);
    }
}

/* A message box shows its text in static controls, one of which holds its
 * icon and no text. */
static BOOL CALLBACK print_static_text(HWND control, LPARAM found)
{
    wchar_t class_name[64];
    wchar_t text[2048];
    DWORD_PTR copied = 0;
    if (GetClassNameW(control, class_name, 64) == 0 || _wcsicmp(class_name, L"Static") != 0) {
        return TRUE;
    }
    if (SendMessageTimeoutW(control, WM_GETTEXT, 2048, (LPARAM)text, SMTO_ABORTIFHUNG, 5000,
                            &copied) == 0 ||
        copied == 0) {
        return TRUE;
    }
    print_utf8(text);
    *(BOOL*)found = TRUE;
    return TRUE;
}

static int print_dialog_text(const wchar_t* title)
{
    /* "#32770" is the class of Windows' dialog boxes, message boxes among
     * them. */
    const HWND dialog = FindWindowW(L"#32770", title);
    BOOL found = FALSE;
    if (dialog == NULL) {
        return 1;
    }
    EnumChildWindows(dialog, print_static_text, (LPARAM)&found);
    return found ? 0 : 1;
}

static int run_command_line(const wchar_t* command_line)
{
    STARTUPINFOW start = {.cb = sizeof start};
    PROCESS_INFORMATION started;
    wchar_t* writable = _wcsdup(command_line);
    DWORD status = 1;
    if (writable == NULL ||
        !CreateProcessW(NULL, writable, NULL, NULL, FALSE, 0, NULL, NULL, &start, &started)) {
        fwprintf(stderr, L"win32_probe: could not start %ls (error %lu)\n", command_line,
                 GetLastError());
        free(writable);
        return 127;
    }
    free(writable);
    WaitForSingleObject(started.hProcess, INFINITE);
    GetExitCodeProcess(started.hProcess, &status);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return (int)status;
}

int wmain(int argc, wchar_t* argv[])
{
    /* The text as the dialog holds it, its line breaks not widened to CR LF. */
    _setmode(_fileno(stdout), _O_BINARY);
    if (argc == 3 && wcscmp(argv[1], L"dialog-text") == 0) {
        return print_dialog_text(argv[2]);
    }
    if (argc == 3 && wcscmp(argv[1], L"run") == 0) {
        return run_command_line(argv[2]);
    }
    fputs("usage: win32_probe.exe dialog-text TITLE | run COMMAND_LINE\n", stderr);
    return 2;
}
