        // Compares an argument with three option names; every branch is empty.
        if (arg == "--open") {}
        else if (arg == "--program-folder") {}
        else if (arg == "--ui-log") {}
