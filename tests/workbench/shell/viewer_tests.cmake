# viewer tests
